import { defineConfig } from "vitest/config";
import { fileURLToPath } from "node:url";

// Browser and desktop tests: Playwright driving Debian's Chromium, and the real window under Xvfb.
export default defineConfig({
  resolve: { alias: { "@": fileURLToPath(new URL("./ui", import.meta.url)) } },
  test: {
    include: ["ui/e2e/**/*.test.ts", "host/tests/desktop/**/*.test.ts"],
    environment: "node",
    testTimeout: 120000,
    hookTimeout: 120000,
    fileParallelism: false,
    // A read through the host and a redraw can take seconds on a loaded machine.
    expect: { poll: { timeout: 15000, interval: 100 } },
  },
});
