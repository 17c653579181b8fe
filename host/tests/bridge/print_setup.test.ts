// The sheet of the next print through the real headless host: the page-setup command checks
// what the page asks for and answers it; without a window nothing prints, and the host writes
// the sheet it would have set to its error stream.
import { afterAll, beforeAll, describe, expect, it } from "vitest";

import { startHost, type RunningHost } from "../../../ui/testing/host";
import { sendCommand } from "./ipc";

const COMMAND = "plugin:print|page_setup";

describe("the print page setup", () => {
  let host: RunningHost;
  beforeAll(async () => {
    host = await startHost();
  });
  afterAll(async () => {
    await host?.stop();
  });

  it.each([
    [{ paper: "A4" }, "A4 portrait 210x297 mm"],
    [{ paper: "A4", orientation: "portrait" }, "A4 portrait 210x297 mm"],
    [{ paper: "A4", orientation: "landscape" }, "A4 landscape 297x210 mm"],
    [{ paper: "A5" }, "A5 portrait 148x210 mm"],
    [{ paper: "A5", orientation: "landscape" }, "A5 landscape 210x148 mm"],
    [{ paper: "A5L" }, "A5 landscape 210x148 mm"],
    [{ paper: "A5L", orientation: "landscape" }, "A5 landscape 210x148 mm"],
    [{ paper: "72mm", heightMm: 123.4 }, "72mm portrait 72x123.4 mm"],
    [{ paper: "48mm", orientation: "portrait" }, "48mm portrait 48x297 mm"],
    [{ paper: "79.5mm", heightMm: 80 }, "79.5mm portrait 79.5x80 mm"],
  ])("takes %j", async (args, sheet) => {
    expect(await sendCommand(host, COMMAND, args)).toEqual({ ok: true, value: null });
    expect(host.stderr()).toContain(`print: page ${sheet}\n`);
  });

  it.each([
    [{}, /missing required key paper/],
    [{ paper: 4 }, /expected a string/],
    [{ paper: "Letter" }, /paper.*must be "A4", "A5", "A5L" or a roll's width/],
    [{ paper: "a4" }, /must be "A4"/],
    [{ paper: "72" }, /must be "A4"/],
    [{ paper: "mm" }, /must be "A4"/],
    [{ paper: "-72mm" }, /must be "A4"/],
    [{ paper: "10mm" }, /must be "A4"/],
    [{ paper: "301mm" }, /must be "A4"/],
    [{ paper: "1e2mm" }, /must be "A4"/],
    [{ paper: "A4", orientation: "sideways" }, /orientation.*must be "portrait" or "landscape"/],
    [{ paper: "A5L", orientation: "portrait" }, /A5L is a landscape paper/],
    [{ paper: "72mm", orientation: "landscape" }, /a roll prints portrait only/],
    [{ paper: "A4", heightMm: 100 }, /heightMm.*only with a roll's width/],
    [{ paper: "72mm", heightMm: 0 }, /heightMm.*from 1 to 5000/],
    [{ paper: "72mm", heightMm: 5001 }, /heightMm.*from 1 to 5000/],
    [{ paper: "72mm", heightMm: "100" }, /expected a number/],
  ])("refuses %j with a clear error", async (args, error) => {
    const before = host.stderr().split("print: page").length;
    const got = await sendCommand(host, COMMAND, args);
    expect(got.ok).toBe(false);
    if (!got.ok) expect(got.error).toMatch(error);
    // A refused request sets no sheet.
    expect(host.stderr().split("print: page").length).toBe(before);
  });

  it("has no other print command", async () => {
    const got = await sendCommand(host, "plugin:print|print", {});
    expect(got.ok).toBe(false);
  });
});
