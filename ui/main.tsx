import { StrictMode, startTransition } from "react";
import { createRoot } from "react-dom/client";
import { App } from "./App";
import { startDataLayer } from "./data/startup";
import { getDb } from "./data/db";
import { askHomeAtStart } from "./shell/start/homeAtStart";
import "@fontsource-variable/vazirmatn";
import "./styles.css";

// Before any page can reach the database: the start-up steps and the cheque hooks go in first.
startDataLayer();
// The book opens as the program starts, while the first screen is put in, instead of at that
// screen's first read; every read waits for this same opening, and a failed one is tried again
// by the next read, which meets its failure.
void getDb().catch(() => undefined);
// And when the program is to open on the home page, its reads follow the opening at once.
askHomeAtStart();

// A transition, so that the first drawing yields between its parts: the answers of the calls
// above are taken as they come, instead of once the whole tree is drawn.
const root = createRoot(document.getElementById("root")!);
startTransition(() =>
  root.render(
    <StrictMode>
      <App />
    </StrictMode>,
  ),
);
