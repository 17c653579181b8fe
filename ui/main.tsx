import { StrictMode } from "react";
import { createRoot } from "react-dom/client";
import { App } from "./App";
import { startDataLayer } from "./data/startup";
import "@fontsource-variable/vazirmatn";
import "./styles.css";

// Before any page can reach the database: the start-up steps and the cheque hooks go in first.
startDataLayer();

createRoot(document.getElementById("root")!).render(
  <StrictMode>
    <App />
  </StrictMode>,
);
