// The letterhead's pure rules: stored options read back within their ranges, the panel's
// disabled controls and hints for a business's profile, the printed lines and the names.
import { describe, expect, it } from "vitest";
import { DEFAULT_LETTERHEAD_OPTIONS, footerContactItems, letterheadStyles, type SheetCompany } from "../../documents/sheet";
import { colourInputValue } from "../panelRules";
import {
  clampToRange,
  FONT_SIZE_CHOICES,
  invocationText,
  letterDate,
  letterheadFileStem,
  letterheadPanelState,
  OPTION_RANGES,
  plainTextOf,
  readLetterheadOptions,
  TOOLBAR_CONTROLS,
} from "./letterheadRules";
import { LETTERHEAD_TEXTS as T } from "./texts";

const BUSINESS: SheetCompany = {
  companyName: "بازرگانی ورنا",
  address: "تهران",
  phone: "09121234567",
  secondphone: "09359876543",
  website: "  ",
  email: "",
  instagram: "vorna.shop",
};

describe("stored options", () => {
  it("drops a stored templateId and fills keys a set from before them lacks", () => {
    const options = readLetterheadOptions({ templateId: "old", styleId: "arch", blocks: { showDateNumber: false } });
    expect(options).not.toHaveProperty("templateId");
    expect(options.styleId).toBe("arch");
    expect(options.blocks).toEqual({ showDateNumber: false, showSubject: true, showSignatureLine: true });
  });

  it("gives the defaults for nothing stored and never shares them", () => {
    const options = readLetterheadOptions(null);
    expect(options).toEqual(DEFAULT_LETTERHEAD_OPTIONS);
    options.footer.social.whatsapp = false;
    expect(DEFAULT_LETTERHEAD_OPTIONS.footer.social.whatsapp).toBe(true);
  });

  it.each([
    ["companyNameSize", 40, 24],
    ["companyNameSize", 2, 10],
    ["bismillahFontSize", "12", 10.5],
    ["subjectFontSize", Number.NaN, 11],
    ["bodyFontSize", 30, 24],
    ["bodyLineHeight", 0.5, 1.2],
    ["bodyLineHeight", 2.5, 2.5],
    ["watermarkSize", 150, 100],
    ["watermarkSize", null, 45],
  ] as const)("reads a stored %s of %s as %s", (key, stored, read) => {
    expect(readLetterheadOptions({ [key]: stored })[key]).toBe(read);
  });

  it.each([
    ["#123456", "#123456"],
    ["rgb(10, 20, 30)", "rgb(10, 20, 30)"],
    ["", "#8E1F2F"],
    [42, "#8E1F2F"],
  ])("keeps a brand colour of %j as %j", (stored, read) => {
    expect(readLetterheadOptions({ brandColor: stored }).brandColor).toBe(read);
  });

  it("shows a colour in another notation as black in a colour input only", () => {
    expect(colourInputValue("#1e3a8a")).toBe("#1e3a8a");
    expect(colourInputValue("rgb(1,2,3)")).toBe("#000000");
  });

  it("clamps a value into its range", () => {
    expect(clampToRange(3.4, OPTION_RANGES.bodyLineHeight, 1.9)).toBe(3);
    expect(clampToRange("x", OPTION_RANGES.bodyLineHeight, 1.9)).toBe(1.9);
  });
});

describe("the options panel for a business's profile", () => {
  const classic = letterheadStyles.classic;
  const minimal = letterheadStyles.minimal;
  const rectangular = letterheadStyles.rectangular;

  it("disables the logo, white-logo and watermark switches without a logo", () => {
    const state = letterheadPanelState(readLetterheadOptions(null), BUSINESS, false, classic);
    expect(state.showLogo).toEqual({ disabled: true, hint: T.uploadLogo });
    expect(state.headerLogoWhite).toEqual({ disabled: true, hint: T.uploadLogo });
    expect(state.showWatermark.disabled).toBe(true);
    expect(state.watermarkHint).toBe(T.watermarkNoLogoHint);
    const withLogo = letterheadPanelState(readLetterheadOptions(null), BUSINESS, true, classic);
    expect([withLogo.showLogo.disabled, withLogo.headerLogoWhite.disabled, withLogo.showWatermark.disabled]).toEqual([false, false, false]);
    expect(withLogo.watermarkHint).toBe(T.watermarkHint);
  });

  it.each([
    ["showAddress", false],
    ["showPhone", false],
    ["showSecondPhone", false],
    ["showLocalPhone", true],
    ["showEmail", true],
    ["showWebsite", true],
    ["showPostalCode", true],
  ] as const)("the footer switch %s is disabled: %s", (key, disabled) => {
    const state = letterheadPanelState(readLetterheadOptions(null), BUSINESS, true, classic);
    expect(state.footerFields[key].disabled).toBe(disabled);
    if (disabled) expect(state.footerFields[key].hint).toBe(T.emptyInSettings);
  });

  it("enables the social switch when any network is filled, each network on its own", () => {
    const state = letterheadPanelState(readLetterheadOptions(null), BUSINESS, true, classic);
    expect(state.showSocial).toEqual({ disabled: false, hint: T.socialHint });
    expect(state.networks.instagram.disabled).toBe(false);
    expect(state.networks.whatsapp.disabled).toBe(true);
    expect(letterheadPanelState(readLetterheadOptions(null), { companyName: "x" }, true, classic).showSocial.disabled).toBe(true);
  });

  it("disables the company name without one", () => {
    expect(letterheadPanelState(readLetterheadOptions(null), { companyName: " " }, true, classic).showName.disabled).toBe(true);
  });

  it("turns off the invocation's size while it is off and the subject's controls while the subject is", () => {
    const off = readLetterheadOptions({ bismillah: "off", blocks: { showSubject: false } });
    const state = letterheadPanelState(off, BUSINESS, true, classic);
    expect(state.bismillahFontSize).toEqual({ disabled: true, hint: T.bismillahOffHint });
    expect(state.subject).toEqual({ disabled: true, hint: T.subjectOffHint });
    const on = letterheadPanelState(readLetterheadOptions(null), BUSINESS, true, classic);
    expect([on.bismillahFontSize.disabled, on.subject.disabled]).toEqual([false, false]);
  });

  it.each([
    ["classic", classic, T.headerOnColorHint, ["#FFFFFF", "#111827"], T.logoWhiteHint, ["#374151", "#111827", "#8E1F2F"]],
    ["minimal", minimal, T.headerOnWhiteHint, null, T.logoWhiteOnWhiteHint, ["#374151", "#111827", "#8E1F2F"]],
    ["rectangular", rectangular, T.headerOnColorHint, ["#FFFFFF", "#111827"], T.logoWhiteHint, null],
  ] as const)("the %s design's hints and colour presets", (_id, design, headerHint, headerPresets, whiteHint, footerPresets) => {
    const state = letterheadPanelState(readLetterheadOptions(null), BUSINESS, true, design);
    expect(state.headerHint).toBe(headerHint);
    expect(state.headerColorPresets).toEqual(headerPresets);
    expect(state.headerLogoWhite.hint).toBe(whiteHint);
    expect(state.footerColorPresets).toEqual(footerPresets);
  });
});

describe("what the sheet prints", () => {
  it("prints the second phone from the settings key secondphone when its switch is on", () => {
    const options = readLetterheadOptions({ footer: { showSecondPhone: true } });
    const items = footerContactItems(options.footer, BUSINESS);
    expect(items.find((i) => i.key === "showSecondPhone")?.text).toBe("۰۹۳۵۹۸۷۶۵۴۳");
    expect(items.some((i) => i.key === "showWebsite")).toBe(false);
  });

  it.each([
    ["off", null],
    ["bismillah", "بسم الله الرحمن الرحیم"],
    ["taala", "بسمه تعالی"],
    ["unknown", null],
    ["toString", null],
  ])("the invocation %s prints %j", (value, text) => {
    expect(invocationText(value)).toBe(text);
  });

  it("keeps the date in Latin digits and names the print and image after the paper", () => {
    expect(letterDate("۱۴۰۳/۰۵/۰۱")).toBe("1403/05/01");
    expect(letterheadFileStem("A4")).toBe("letterhead-A4");
    expect(letterheadFileStem("A3")).toBe("letterhead-A5");
  });

  it("takes only the plain text of a paste or drop", () => {
    const transfer = (data: Record<string, string>) => ({ getData: (type: string) => data[type] ?? "" });
    expect(plainTextOf(transfer({ "text/html": "<b>درشت</b>", "text/plain": "درشت\r\nدوم" }))).toBe("درشت\nدوم");
    expect(plainTextOf(transfer({ "text/html": "<img src=x>" }))).toBe("");
    expect(plainTextOf(null)).toBe("");
  });
});

describe("the formatting toolbar", () => {
  it("holds sixteen controls in their order", () => {
    expect(TOOLBAR_CONTROLS.map((c) => (c.kind === "size" ? "fontSize" : c.command))).toEqual([
      "undo",
      "redo",
      "bold",
      "italic",
      "underline",
      "strikeThrough",
      "fontSize",
      "justifyRight",
      "justifyCenter",
      "justifyLeft",
      "justifyFull",
      "insertUnorderedList",
      "insertOrderedList",
      "foreColor",
      "hiliteColor",
      "removeFormat",
    ]);
    expect(FONT_SIZE_CHOICES.map((c) => c.value)).toEqual(["7", "6", "5", "3", "2", "1"]);
  });
});
