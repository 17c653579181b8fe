// One bridge command sent to a running headless host as the page sends it, and its answer.
import { expect } from "vitest";

import type { RunningHost } from "../../../ui/testing/host";

export type Answer = { ok: true; value: unknown } | { ok: false; error: string };

export async function sendCommand(host: RunningHost, command: string, args: Record<string, unknown> = {}): Promise<Answer> {
  const response = await fetch(`${host.url}/ipc/${encodeURIComponent(command)}`, {
    method: "POST",
    headers: { "X-Invoke-Key": host.key, "Content-Type": "application/json" },
    body: JSON.stringify(args),
  });
  const body: unknown = JSON.parse(await response.text());
  if (response.headers.get("X-Ipc-Status") === "ok") return { ok: true, value: body };
  expect(response.headers.get("X-Ipc-Status")).toBe("error");
  return { ok: false, error: body as string };
}
