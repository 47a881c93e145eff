// The shared sheets come first: each feature's own styles, imported by its
// components, follow them and win over them where both set something.
import "./styles/fonts.css";
import "./styles/tokens.css";
import "./styles/base.css";
import "./ui/kit.css";
import { StrictMode } from "react";
import { createRoot } from "react-dom/client";
import { BrowserRouter } from "react-router";
import { App } from "./app/App";
import { installHost } from "./bridge/host";

// Reachable by the shell before React draws anything, so no early event is lost.
installHost();

const container = document.getElementById("root");
if (!container) throw new Error("The page has no #root element");

createRoot(container).render(
  <StrictMode>
    <BrowserRouter>
      <App />
    </BrowserRouter>
  </StrictMode>,
);
