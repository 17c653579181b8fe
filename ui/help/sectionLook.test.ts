// Each how-to card's icon comes from the menu, and the tile colours go round a cycle of ten.
import { CircleHelp } from "lucide-react";
import { describe, expect, it } from "vitest";
import { navigationGroups, settingGroups } from "../shell/layout/navigation";
import { HELP_KEYS } from "./mascotHelp";
import { SECTION_ICON_PAGES, sectionIcon, TILE_COLOURS, tileColour } from "./sectionLook";

const MENU = [...navigationGroups, ...settingGroups].flatMap((group) => group.items);

describe("how-to section looks", () => {
  it.each(HELP_KEYS.map((key) => [key] as const))("%s takes the icon of a menu entry", (key) => {
    const entry = MENU.find((item) => item.href === SECTION_ICON_PAGES[key]);
    expect(entry, SECTION_ICON_PAGES[key]).toBeDefined();
    expect(sectionIcon(key, MENU)).toBe(entry?.icon);
  });

  it("takes a question mark for a page the menu does not hold", () => {
    expect(sectionIcon("create-invoice", [])).toBe(CircleHelp);
  });

  it.each([
    [0, "blue"],
    [1, "green"],
    [4, "teal"],
    [9, "red"],
    [10, "blue"],
    [11, "green"],
    [36, "indigo"],
  ] as const)("the section at %i is %s", (position, colour) => {
    expect(tileColour(position)).toBe(colour);
  });

  it("cycles through ten colours", () => {
    expect(TILE_COLOURS).toEqual(["blue", "green", "purple", "orange", "teal", "pink", "indigo", "cyan", "amber", "red"]);
  });
});
