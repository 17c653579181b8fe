import { StrictMode } from "react";
import { createRoot } from "react-dom/client";
import { App } from "./App";
import { startDataLayer } from "./data/startup";
import { getDb } from "./data/db";
import "@fontsource-variable/vazirmatn";
import "./styles.css";

// Before any page can reach the database: the start-up steps and the cheque hooks go in first.
startDataLayer();
// The book opens as the program starts, while the first screen is put in, instead of at that
// screen's first read; every read waits for this same opening, and a failed one is tried again
// by the next read, which meets its failure.
void getDb().catch(() => undefined);

createRoot(document.getElementById("root")!).render(
  <StrictMode>
    <App />
  </StrictMode>,
);
