import { StrictMode } from "react";
import { createRoot } from "react-dom/client";
import { BrowserRouter } from "react-router";
import { App } from "./app/App";
import { installHost } from "./bridge/host";
import { followSettingsStore } from "./state/settings";
import "./styles/tokens.css";
import "./styles/app.css";

// Reachable by the shell before React draws anything, so no early event is lost.
installHost();
followSettingsStore();

const container = document.getElementById("root");
if (!container) throw new Error("The page has no #root element");

createRoot(container).render(
  <StrictMode>
    <BrowserRouter>
      <App />
    </BrowserRouter>
  </StrictMode>,
);
