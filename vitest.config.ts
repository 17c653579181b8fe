import { defineConfig } from "vitest/config";
import { fileURLToPath } from "node:url";

// Unit and data-layer tests: Node, with a headless host started per test file where needed.
export default defineConfig({
  resolve: { alias: { "@": fileURLToPath(new URL("./ui", import.meta.url)) } },
  test: {
    include: ["ui/**/*.test.ts", "ui/**/*.test.tsx", "host/tests/bridge/**/*.test.ts"],
    exclude: ["ui/e2e/**", "node_modules/**"],
    environment: "node",
    testTimeout: 30000,
    hookTimeout: 60000,
    fileParallelism: true,
  },
});
