import { describe, expect, it } from "vitest";
import { FORCED_UPDATE_DISTANCE, parseVersion, versionDistance } from "./forcedUpdate";

describe("the forced-update rule", () => {
  it.each([
    ["3.0.0", true],
    ["2.6.9", true],
    ["2.3.12", true],
    ["2.4.2", false],
    ["2.6.0", false],
    ["2.3.9", false],
    ["1.9.9", false],
  ])("from 2.3.9, %s is forced: %s", (offered, forced) => {
    expect(versionDistance("2.3.9", offered) >= FORCED_UPDATE_DISTANCE).toBe(forced);
  });

  it("reads each part from its leading digits and counts the rest as 0", () => {
    expect(parseVersion("2.4")).toEqual([2, 4, 0]);
    expect(parseVersion("2.x.7beta")).toEqual([2, 0, 7]);
    expect(parseVersion("")).toEqual([0, 0, 0]);
  });
});
