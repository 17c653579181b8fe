// Gives every route of the program its own HTML page in the export: copies of the single-page
// shell, so the host answers "/dashboard/sms-panel" from "/dashboard/sms-panel.html".
import { copyFileSync, mkdirSync, existsSync } from "node:fs";
import { dirname, join } from "node:path";
import { ROUTE_PAGES } from "../routes.mjs";

const out = process.argv[2];
if (!out || !existsSync(join(out, "index.html"))) {
  console.error("export-routes: no index.html in the export folder " + out);
  process.exit(1);
}
for (const page of ROUTE_PAGES) {
  if (page === "/index.html") continue;
  const target = join(out, page);
  mkdirSync(dirname(target), { recursive: true });
  copyFileSync(join(out, "index.html"), target);
}
console.log(`export-routes: ${ROUTE_PAGES.length} pages in ${out}`);
