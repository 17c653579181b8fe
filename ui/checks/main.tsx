import { StrictMode } from "react";
import { createRoot } from "react-dom/client";
import { startDataLayer } from "../data/startup";
import { CheckApp } from "./CheckApp";
import "@fontsource-variable/vazirmatn";
import "./checks.css";

// The same start-up as the program's pages: a check page reaches the database the same way.
startDataLayer();

createRoot(document.getElementById("root")!).render(
  <StrictMode>
    <CheckApp />
  </StrictMode>,
);
