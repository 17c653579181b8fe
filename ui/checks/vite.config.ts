import { fileURLToPath } from "node:url";
import tailwindcss from "@tailwindcss/vite";
import react from "@vitejs/plugin-react";
import { defineConfig } from "vite";

// The check pages: a second export under "/checks/", compiled into a page table that only the
// test host links. VORNA_CHECKS_OUT is the page table's folder; the pages go into its "checks".
const uiRoot = fileURLToPath(new URL("..", import.meta.url));
const tableRoot = process.env.VORNA_CHECKS_OUT ?? fileURLToPath(new URL("./out", import.meta.url));

export default defineConfig({
  root: fileURLToPath(new URL(".", import.meta.url)),
  base: "/checks/",
  publicDir: fileURLToPath(new URL("../public", import.meta.url)),
  plugins: [react(), tailwindcss()],
  resolve: { alias: { "@": uiRoot } },
  build: {
    outDir: `${tableRoot}/checks`,
    emptyOutDir: true,
    modulePreload: { polyfill: false },
    assetsInlineLimit: 0,
    chunkSizeWarningLimit: 8192,
  },
});
