import { cleanup } from "@testing-library/react";
import { afterEach } from "vitest";

// Without Vitest's globals the testing library cannot unmount by itself, and a
// component left mounted would still hear the next test's events.
afterEach(cleanup);
