import { defineConfig } from "vitest/config";
import { fileURLToPath } from "node:url";

// Benchmarks (`npm run bench`): never part of the test runs.
export default defineConfig({
  resolve: { alias: { "@": fileURLToPath(new URL("../ui", import.meta.url)) } },
  test: {
    root: fileURLToPath(new URL("..", import.meta.url)),
    include: ["bench/**/*.bench.ts"],
    environment: "node",
    testTimeout: 60 * 60 * 1000,
    hookTimeout: 60 * 60 * 1000,
    fileParallelism: false,
    // Prints every benchmark's figures together at the end of the run.
    globalSetup: ["bench/summary.ts"],
  },
});
