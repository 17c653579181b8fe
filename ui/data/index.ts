// The data layer's public surface: every operation under its own name, and the bridge
// connection for Node tests and benchmarks.
export { connectBridge, disconnectBridge, hasBridge, invoke, convertFileSrc, Channel, listen, emit } from "./bridge/client";
export type { Db, ExecuteResult, Row } from "./db/connection";
import { startDataLayer } from "./startup";
export { DOCUMENT_HOOKS, startDataLayer, STARTUP_MIGRATIONS } from "./startup";
export * from "./format";
export * from "./phone";
export * from "./expenses";
export * from "./payroll";
export * from "./rentals";
export * from "./db";
export * from "./settings";
export * from "./ledger";
export * from "./customers";
export * from "./sms";
export * from "./invoices";
export * from "./catalogue";
export * from "./notes";
export * from "./notebook";
export * from "./uploads";
export * from "./reset";
export * from "./backup";
export * from "./notifications";
export * from "./analytics";
export * from "./profitLoss";
export * from "./followUps";
export * from "./cheques";
export * from "./instalments";
export * from "./statement";
export * from "./suppliers";
export * from "./purchases";

// Whoever imports the public entry (Node tests, benchmarks) gets a configured database.
startDataLayer();
