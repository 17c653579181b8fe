// Gives every route of the program its own HTML page in the export: copies of the single-page
// shell, so the host answers "/dashboard/sms-panel" from "/dashboard/sms-panel.html". The list
// comes from the subsystems' routes.ts modules, loaded through Vite (they are TypeScript and
// are gathered with import.meta.glob); their pages are lazy imports and are not loaded here.
import { copyFileSync, existsSync, mkdirSync } from "node:fs";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import { runnerImport } from "vite";

const uiRoot = fileURLToPath(new URL("..", import.meta.url));

/** The HTML pages of the export ("/index.html", "/dashboard/sms-panel.html", …). */
export async function exportedPages() {
  const { module } = await runnerImport(join(uiRoot, "shell/routes/exportList.ts"), {
    configFile: false,
    root: uiRoot,
    logLevel: "error",
  });
  return module.EXPORTED_PAGES;
}

async function main(out) {
  if (!out || !existsSync(join(out, "index.html"))) {
    console.error(`export-routes: no index.html in the export folder ${out}`);
    process.exit(1);
  }
  const pages = await exportedPages();
  for (const page of pages) {
    if (page === "/index.html") continue;
    const target = join(out, page);
    mkdirSync(dirname(target), { recursive: true });
    copyFileSync(join(out, "index.html"), target);
  }
  console.log(`export-routes: ${pages.length} pages in ${out}`);
}

if (process.argv[1] && fileURLToPath(import.meta.url) === process.argv[1]) await main(process.argv[2]);
