// The direction of the imports in ui/, checked in CI (`npx depcruise ui`).
//
// Screens: ui/shell (the frame and the primitives) <- ui/documents (shared widgets and kits)
// <- the subsystem folders, and a subsystem folder imports nothing of another one. The data
// layer imports no screen, and inside it every layer imports only the layers below it.
// Tests and test helpers may reach across (they drive whole screens), but no cycle is allowed
// anywhere.

/** The subsystem folders of the screens. */
const SUBSYSTEMS = [
  "sales",
  "customers",
  "purchases",
  "catalogue",
  "reports",
  "sheets",
  "settings",
  "instalments",
  "payroll",
  "rentals",
  "messaging",
  "help",
];

/**
 * The layers of ui/data, lowest first, as ui/data/README.md lists them: a folder imports only
 * folders of its own layer or of a lower one. Folders not named here (context, reset, testing)
 * and the files at the top of ui/data (the composition root and the index) may import every layer.
 */
const DATA_LAYERS = [
  { name: "base", folders: ["bridge", "http", "db", "format", "calendar", "phone"] },
  { name: "parties and ledgers", folders: ["settings", "customers", "suppliers", "ledger", "notifications", "uploads", "files"] },
  {
    name: "documents",
    folders: ["invoices", "purchases", "catalogue", "notes", "notebook", "expenses", "payroll", "rentals", "sms"],
  },
  { name: "cheques and instalments", folders: ["cheques", "instalments"] },
  { name: "reports", folders: ["analytics", "profitLoss", "statement", "followUps"] },
];

const TESTS = "(\\.test\\.tsx?$|\\.fixture\\.tsx?$|^ui/e2e/|^ui/testing/|/testing/|^ui/data/testing/)";
const alternatives = (names) => names.join("|");

const dataLayerRules = DATA_LAYERS.map((layer, index) => {
  const above = DATA_LAYERS.slice(index + 1).flatMap((upper) => upper.folders);
  if (above.length === 0) return null;
  return {
    name: `data-${layer.name.replace(/ /g, "-")}-not-upward`,
    comment: `ui/data: the ${layer.name} layer imports no layer above it`,
    severity: "error",
    from: { path: `^ui/data/(${alternatives(layer.folders)})/`, pathNot: TESTS },
    to: { path: `^ui/data/(${alternatives(above)})/` },
  };
}).filter(Boolean);

module.exports = {
  forbidden: [
    {
      name: "no-circular",
      comment: "No module reaches itself through its imports.",
      severity: "error",
      from: {},
      to: { circular: true },
    },
    {
      name: "data-imports-no-screens",
      comment: "ui/data is the data layer: it imports no screen, frame or widget.",
      severity: "error",
      from: { path: "^ui/data/", pathNot: TESTS },
      to: { path: "^ui/", pathNot: "^ui/data/" },
    },
    {
      name: "shell-imports-no-screens",
      comment: "ui/shell (frame and primitives) is below the document widgets and the screens.",
      severity: "error",
      from: { path: "^ui/shell/", pathNot: TESTS },
      to: { path: `^ui/(documents|${alternatives(SUBSYSTEMS)})/` },
    },
    {
      name: "documents-import-no-screens",
      comment: "ui/documents holds what several screens share; it imports no subsystem's screens.",
      severity: "error",
      from: { path: "^ui/documents/", pathNot: TESTS },
      to: { path: `^ui/(${alternatives(SUBSYSTEMS)})/` },
    },
    {
      name: "subsystems-apart",
      comment: "A subsystem folder imports nothing of another one; what both need belongs in ui/documents.",
      severity: "error",
      from: { path: `^ui/(${alternatives(SUBSYSTEMS)})/`, pathNot: TESTS },
      to: { path: `^ui/(${alternatives(SUBSYSTEMS)})/`, pathNot: "^ui/$1/" },
    },
    ...dataLayerRules,
  ],
  options: {
    doNotFollow: { path: "node_modules" },
    exclude: { path: "(^|/)(node_modules|out)/" },
    tsPreCompilationDeps: true,
    tsConfig: { fileName: "tsconfig.json" },
    enhancedResolveOptions: {
      exportsFields: ["exports"],
      conditionNames: ["import", "require", "node", "default", "types"],
      extensions: [".ts", ".tsx", ".mts", ".mjs", ".js", ".d.ts"],
    },
    reporterOptions: { text: { highlightFocused: true } },
  },
};
