// The import direction rules of .dependency-cruiser.cjs, run through the real command line over
// small trees laid out like ui/: every kind of violation is reported, and the allowed
// directions are not.
import { execFile } from "node:child_process";
import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join } from "node:path";
import { promisify } from "node:util";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { REPO_ROOT } from "../testing/host";

const CONFIG = join(REPO_ROOT, ".dependency-cruiser.cjs");
const DEPCRUISE = join(REPO_ROOT, "node_modules/.bin/depcruise");

/** Files of a tree: path → the paths it imports (relative specifiers are made here). */
type Tree = Record<string, string[]>;

function specifier(from: string, to: string): string {
  const fromParts = dirname(from).split("/");
  const toParts = to.replace(/\.tsx?$/, "").split("/");
  let common = 0;
  while (common < fromParts.length && fromParts[common] === toParts[common]) common += 1;
  const up = fromParts.length - common;
  return `${up === 0 ? "./" : "../".repeat(up)}${toParts.slice(common).join("/")}`;
}

const roots: string[] = [];
afterAll(() => {
  for (const root of roots) rmSync(root, { recursive: true, force: true });
});

interface Violation {
  rule: string;
  from: string;
  to: string;
}

async function violationsOf(tree: Tree): Promise<Violation[]> {
  const root = mkdtempSync(join(tmpdir(), "vorna-depcruise-"));
  roots.push(root);
  writeFileSync(
    join(root, "tsconfig.json"),
    JSON.stringify({ compilerOptions: { module: "ESNext", moduleResolution: "Bundler", jsx: "react-jsx" } }),
  );
  for (const [file, imports] of Object.entries(tree)) {
    mkdirSync(join(root, dirname(file)), { recursive: true });
    const lines = imports.map((to, i) => `import { value as v${i} } from "${specifier(file, to)}";`);
    const uses = imports.map((_, i) => `v${i}`).join(", ");
    writeFileSync(join(root, file), `${lines.join("\n")}\nexport const value = [${uses}];\n`);
  }
  const run = promisify(execFile);
  const answer = await run(DEPCRUISE, ["--config", CONFIG, "--output-type", "json", "ui"], { cwd: root }).catch(
    (failure: { stdout?: string }) => ({ stdout: failure.stdout ?? "" }),
  );
  const result = JSON.parse(answer.stdout) as { summary: { violations: { rule: { name: string }; from: string; to: string }[] } };
  return result.summary.violations.map((v) => ({ rule: v.rule.name, from: v.from, to: v.to }));
}

// Each case's files have names of their own, so that all of them are cruised in one run.
const VIOLATIONS: [string, Tree, string][] = [
  [
    "the data layer importing a screen",
    { "ui/data/format/money.ts": ["ui/shell/ui/Button.tsx"], "ui/shell/ui/Button.tsx": [] },
    "data-imports-no-screens",
  ],
  [
    "the base importing cheques",
    { "ui/data/bridge/client.ts": ["ui/data/cheques/sync.ts"], "ui/data/cheques/sync.ts": [] },
    "data-base-not-upward",
  ],
  [
    "parties importing documents",
    { "ui/data/customers/list.ts": ["ui/data/invoices/types.ts"], "ui/data/invoices/types.ts": [] },
    "data-parties-and-ledgers-not-upward",
  ],
  ["documents importing cheques", { "ui/data/purchases/add.ts": ["ui/data/cheques/sync.ts"] }, "data-documents-not-upward"],
  [
    "cheques importing reports",
    { "ui/data/instalments/plan.ts": ["ui/data/analytics/sums.ts"], "ui/data/analytics/sums.ts": [] },
    "data-cheques-and-instalments-not-upward",
  ],
  [
    "a primitive importing a document widget",
    { "ui/shell/ui/Table.tsx": ["ui/documents/list/DataList.tsx"], "ui/documents/list/DataList.tsx": [] },
    "shell-imports-no-screens",
  ],
  [
    "the frame importing a screen",
    { "ui/shell/layout/Menu.tsx": ["ui/sales/NewInvoicePage.tsx"], "ui/sales/NewInvoicePage.tsx": [] },
    "shell-imports-no-screens",
  ],
  [
    "a document widget importing a screen",
    { "ui/documents/Picker.tsx": ["ui/customers/CustomersPage.tsx"], "ui/customers/CustomersPage.tsx": [] },
    "documents-import-no-screens",
  ],
  [
    "one subsystem importing another",
    { "ui/sales/InvoicePage.tsx": ["ui/instalments/PlanTable.tsx"], "ui/instalments/PlanTable.tsx": [] },
    "subsystems-apart",
  ],
  [
    "a cycle",
    { "ui/documents/cycleA.ts": ["ui/documents/cycleB.ts"], "ui/documents/cycleB.ts": ["ui/documents/cycleA.ts"] },
    "no-circular",
  ],
];

describe("the import direction rules", () => {
  let found: Violation[] = [];
  beforeAll(async () => {
    found = await violationsOf(Object.assign({}, ...VIOLATIONS.map(([, tree]) => tree)));
  });

  it.each(VIOLATIONS)("report %s", (_, tree, rule) => {
    const [from] = Object.keys(tree);
    expect(found.filter((v) => v.from === from).map((v) => v.rule)).toContain(rule);
  });

  it("report nothing else", () => {
    const expected = new Set(VIOLATIONS.map(([, tree, rule]) => `${rule} ${Object.keys(tree)[0]}`));
    // A cycle is reported from each of its modules.
    expected.add("no-circular ui/documents/cycleB.ts");
    expect(found.map((v) => `${v.rule} ${v.from}`).filter((v) => !expected.has(v))).toEqual([]);
  });

  it("lets every layer import downwards, and tests reach across", async () => {
    const violations = await violationsOf({
      "ui/sales/InvoicePage.tsx": [
        "ui/sales/invoiceForm.ts",
        "ui/documents/list/DataList.tsx",
        "ui/shell/ui/Button.tsx",
        "ui/data/invoices/save.ts",
      ],
      "ui/sales/invoiceForm.ts": ["ui/data/format/money.ts"],
      "ui/documents/list/DataList.tsx": ["ui/shell/ui/Button.tsx", "ui/data/format/money.ts"],
      "ui/shell/ui/Button.tsx": [],
      "ui/data/invoices/save.ts": ["ui/data/customers/list.ts", "ui/data/ledger/rows.ts", "ui/data/db/run.ts"],
      "ui/data/customers/list.ts": ["ui/data/suppliers/list.ts", "ui/data/db/run.ts"],
      "ui/data/suppliers/list.ts": ["ui/data/db/run.ts"],
      "ui/data/ledger/rows.ts": ["ui/data/format/money.ts"],
      "ui/data/db/run.ts": ["ui/data/bridge/client.ts"],
      "ui/data/bridge/client.ts": [],
      "ui/data/format/money.ts": [],
      "ui/data/analytics/sums.ts": ["ui/data/cheques/sync.ts", "ui/data/invoices/save.ts"],
      "ui/data/cheques/sync.ts": ["ui/data/invoices/save.ts"],
      "ui/data/context/provider.tsx": ["ui/data/analytics/sums.ts"],
      "ui/data/startup.ts": ["ui/data/cheques/sync.ts"],
      "ui/sales/invoicePage.test.ts": ["ui/customers/CustomersPage.tsx", "ui/sales/InvoicePage.tsx"],
      "ui/customers/CustomersPage.tsx": ["ui/documents/list/DataList.tsx"],
      "ui/e2e/support/shell.ts": ["ui/shell/ui/Button.tsx", "ui/sales/InvoicePage.tsx"],
    });
    expect(violations).toEqual([]);
    // The cruiser runs as a child process: room for a loaded machine.
  }, 120_000);
});
