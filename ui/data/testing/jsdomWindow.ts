// The jsdom window of the tests that drive the data context against a headless host: vitest's
// own jsdom environment, installed by the test file before React loads (import this first).
// It cannot be named in the file's environment comment: under that comment modules get the
// browser transform, which turns the host launcher's `new URL("../..", import.meta.url)` into
// a served address, and the launcher then fails to find the repository. Node's fetch stays:
// the bridge client reaches the host with it.
import { afterAll } from "vitest";
import { builtinEnvironments } from "vitest/runtime";

const installed = await builtinEnvironments.jsdom.setup(globalThis, { jsdom: { url: "http://localhost/" } });

afterAll(() => installed.teardown(globalThis));
