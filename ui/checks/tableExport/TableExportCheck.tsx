// The check page of the table export: sample customers in a table with a search, a selection
// and the export menu, so tests can save every format and scope and read the files back.
import { useEffect, useMemo, useState } from "react";
import { ExportTableMenu, type ExportScope, useTableExport } from "../../documents/tableExport";
import { CheckStatus } from "../CheckStatus";
import { sampleColumns, sampleRows } from "./sampleRows";

/** The table shows this many rows; the export takes them all. */
const SHOWN_ROWS = 50;

export default function TableExportCheck() {
  const query = useMemo(() => new URLSearchParams(window.location.search), []);
  const rows = useMemo(() => sampleRows(query), [query]);
  const columns = useMemo(() => sampleColumns(query.get("wrap") === "1"), [query]);
  const [search, setSearch] = useState("");
  const [selected, setSelected] = useState<ReadonlySet<string>>(new Set());
  const [fontsReady, setFontsReady] = useState(false);

  useEffect(() => {
    let live = true;
    void document.fonts.ready.then(() => {
      if (live) setFontsReady(true);
    });
    return () => {
      live = false;
    };
  }, []);

  const filtered = useMemo(() => rows.filter((r) => String(r.name ?? "").includes(search.trim())), [rows, search]);
  const exporter = useTableExport({
    columns,
    sheetName: "مشتریان",
    filePrefix: "customers",
    resolveRows: async (scope: ExportScope) => {
      if (scope === "selected") return rows.filter((r) => selected.has(r.id));
      return scope === "filtered" ? filtered : rows;
    },
  });

  const toggle = (id: string) =>
    setSelected((current) => {
      const next = new Set(current);
      if (next.has(id)) next.delete(id);
      else next.add(id);
      return next;
    });

  const shownColumns = columns(rows);
  return (
    <main className="space-y-4 p-6 font-sans">
      <header className="flex items-center gap-3">
        <h1 className="text-xl font-bold">خروجی جدول</h1>
        <input
          data-testid="check-search"
          className="h-9 rounded-md border px-3 text-sm"
          placeholder="جستجوی نام"
          value={search}
          onChange={(e) => setSearch(e.target.value)}
        />
        <ExportTableMenu onExport={exporter.handleExport} busyKey={exporter.busyKey} hasSelection={selected.size > 0} />
        <output data-testid="export-busy" className="text-xs text-muted-foreground">
          {exporter.busyKey ?? "idle"}
        </output>
      </header>
      <div className="overflow-x-auto">
        <table className="w-full border-collapse text-sm">
          <thead>
            <tr>
              <th className="border p-1">انتخاب</th>
              {shownColumns.map((c) => (
                <th key={c.header} className="border p-1">
                  {c.header}
                </th>
              ))}
            </tr>
          </thead>
          <tbody>
            {rows.slice(0, SHOWN_ROWS).map((row) => (
              <tr key={row.id}>
                <td className="border p-1 text-center">
                  <input type="checkbox" data-testid={`select-${row.id}`} checked={selected.has(row.id)} onChange={() => toggle(row.id)} />
                </td>
                {shownColumns.map((c) => (
                  <td key={c.header} className="whitespace-pre-wrap border p-1">
                    {String(c.value(row) ?? "")}
                  </td>
                ))}
              </tr>
            ))}
          </tbody>
        </table>
      </div>
      <CheckStatus ready={fontsReady} detail={String(rows.length)} />
    </main>
  );
}
