import { defineConfig } from "vite";
import react from "@vitejs/plugin-react";
import tailwindcss from "@tailwindcss/vite";
import { fileURLToPath } from "node:url";

// The static export that the host compiles into its page table. VORNA_UI_OUT lets the
// CMake build write it into the build tree.
export default defineConfig({
  root: fileURLToPath(new URL(".", import.meta.url)),
  base: "/",
  publicDir: "public",
  plugins: [react(), tailwindcss()],
  resolve: { alias: { "@": fileURLToPath(new URL(".", import.meta.url)) } },
  build: {
    outDir: process.env.VORNA_UI_OUT ?? fileURLToPath(new URL("./out", import.meta.url)),
    emptyOutDir: true,
    // No inline module preload polyfill: every script is a file with its own hash.
    modulePreload: { polyfill: false },
    assetsInlineLimit: 0,
    chunkSizeWarningLimit: 4096,
  },
});
