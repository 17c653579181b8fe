// The sheet frame's pure rules: papers, colours, stored options over the defaults, and which
// footer items and networks a business's settings print.
import { describe, expect, it } from "vitest";
import { creditText, INVOICE_CREDIT_FORMAT } from "./FooterCreditLine";
import { footerContactItems, footerSocialKeys } from "./footerItems";
import { SHEET_TEXTS } from "./texts";
import { getPaperMode, PAPER_MODE_KEYS, PAPER_MODES } from "./paperModes";
import { buildLetterheadPrintStyle } from "./printStyle";
import { DEFAULT_LETTERHEAD_OPTIONS, withLetterheadDefaults } from "./sheetOptions";
import { socialDisplayFor, SOCIAL_ROW } from "./socialNetworks";
import { withAlpha } from "./colors";
import { FOOTER_FIELD_SOURCE, SOCIAL_KEYS } from "./vocabulary";

describe("paper modes", () => {
  it.each([
    ["A5", "A5", 148, 210, "A5 عمودی"],
    ["A4", "A4", 210, 297, "A4 عمودی"],
    ["A3", "A5", 148, 210, "A5 عمودی"],
    ["", "A5", 148, 210, "A5 عمودی"],
    [undefined, "A5", 148, 210, "A5 عمودی"],
    ["toString", "A5", 148, 210, "A5 عمودی"],
    ["a4", "A5", 148, 210, "A5 عمودی"],
  ])("%j answers %s", (key, mode, width, height, label) => {
    const answer = getPaperMode(key);
    expect(answer.key).toBe(mode);
    expect(answer.pageSizeCss).toBe(mode);
    expect(answer.sheet).toEqual({ widthMm: width, heightMm: height });
    expect(answer.label).toBe(label);
  });

  it("lists the modes in their order", () => {
    expect(PAPER_MODE_KEYS).toEqual(["A5", "A4"]);
    expect(PAPER_MODE_KEYS.map((k) => PAPER_MODES[k].key)).toEqual(["A5", "A4"]);
  });
});

describe("withAlpha", () => {
  it.each([
    ["#8E1F2F", "B3", "#8E1F2FB3"],
    ["#374151", "00", "#37415100"],
    ["#abcdef", "B3", "#abcdefB3"],
    ["#FFF", "B3", "#FFF"],
    ["#8E1F2FB3", "B3", "#8E1F2FB3"],
    ["rgb(1, 2, 3)", "B3", "rgb(1, 2, 3)"],
    ["red", "B3", "red"],
    ["#GGGGGG", "B3", "#GGGGGG"],
    ["", "B3", ""],
    ["#8E1F2F", "not", "#8E1F2F"],
  ])("%s with %s is %s", (color, alpha, expected) => {
    expect(withAlpha(color, alpha)).toBe(expected);
  });
});

describe("withLetterheadDefaults", () => {
  it("gives a copy of the defaults when nothing is stored", () => {
    for (const saved of [null, undefined, "", 12, [], "broken"]) {
      const options = withLetterheadDefaults(saved);
      expect(options).toEqual(DEFAULT_LETTERHEAD_OPTIONS);
      options.footer.social.eita = false;
      options.blocks.showSubject = false;
      expect(DEFAULT_LETTERHEAD_OPTIONS.footer.social.eita).toBe(true);
      expect(DEFAULT_LETTERHEAD_OPTIONS.blocks.showSubject).toBe(true);
    }
  });

  it("keeps the signature line of a set stored before it existed", () => {
    const old = { styleId: "arch", blocks: { showDateNumber: false, showSubject: false } };
    const options = withLetterheadDefaults(old);
    expect(options.blocks).toEqual({ showDateNumber: false, showSubject: false, showSignatureLine: true });
    expect(options.styleId).toBe("arch");
  });

  it("merges each section one level deep and drops a stored template", () => {
    const saved = {
      templateId: "modern",
      brandColor: "#1E3A8A",
      header: { showName: false },
      footer: { showSecondPhone: true, social: { eita: false } },
    };
    const options = withLetterheadDefaults(saved);
    expect(options).not.toHaveProperty("templateId");
    expect(options.brandColor).toBe("#1E3A8A");
    expect(options.header).toEqual({ showName: false });
    expect(options.footer.showSecondPhone).toBe(true);
    expect(options.footer.showAddress).toBe(true);
    expect(options.footer.social).toEqual({ whatsapp: true, instagram: true, telegram: true, rubika: true, bale: true, eita: false });
    expect(options.paperMode).toBe("A5");
    expect(saved.footer.social).toEqual({ eita: false });
  });

  it("keeps the defaults of a damaged section", () => {
    const options = withLetterheadDefaults({ header: "x", footer: [1], blocks: null });
    expect(options.header).toEqual(DEFAULT_LETTERHEAD_OPTIONS.header);
    expect(options.footer).toEqual(DEFAULT_LETTERHEAD_OPTIONS.footer);
    expect(options.blocks).toEqual(DEFAULT_LETTERHEAD_OPTIONS.blocks);
  });
});

describe("footer items", () => {
  const company = {
    address: "تهران، خیابان آزادی",
    phone: "09121234567",
    secondphone: "09359876543",
    localPhone: "021-44556677",
    email: "info@example.com",
    website: "example.com",
    postalCode: "1234567890",
    nationalCode: "  ",
    whatsapp: "09120000000",
    instagram: "vorna.shop",
    telegram: "   ",
    bale: "",
    rubika: "vorna_r",
  };
  const allOn = { ...DEFAULT_LETTERHEAD_OPTIONS.footer, showSecondPhone: true, showPostalCode: true, showNationalCode: true };

  it("prints the switched-on fields the business filled in, in order, the second phone included", () => {
    expect(FOOTER_FIELD_SOURCE.showSecondPhone).toBe("secondphone");
    expect(footerContactItems(allOn, company, { footerText: "یادداشت" })).toEqual([
      { key: "showAddress", text: "تهران، خیابان آزادی" },
      { key: "showPhone", text: "۰۹۱۲۱۲۳۴۵۶۷" },
      { key: "showSecondPhone", text: "۰۹۳۵۹۸۷۶۵۴۳" },
      { key: "showLocalPhone", text: "۰۲۱-۴۴۵۵۶۶۷۷" },
      { key: "showEmail", text: "info@example.com" },
      { key: "showWebsite", text: "example.com" },
      { key: "showPostalCode", text: "کد پستی 1234567890" },
      { key: "footerText", text: "یادداشت" },
    ]);
  });

  it.each([
    ["the switch off", { ...allOn, showSecondPhone: false }, company],
    ["no second phone", allOn, { ...company, secondphone: "" }],
    ["a blank second phone", allOn, { ...company, secondphone: "   " }],
    ["the second phone missing", allOn, { ...company, secondphone: undefined }],
  ])("prints no second phone with %s", (_case, footer, business) => {
    expect(footerContactItems(footer, business).map((i) => i.key)).not.toContain("showSecondPhone");
  });

  it("shows only networks with a handle whose switches are on", () => {
    expect(footerSocialKeys(allOn, company)).toEqual(["whatsapp", "instagram", "rubika"]);
    expect(footerSocialKeys({ ...allOn, social: { ...allOn.social, instagram: false } }, company)).toEqual(["whatsapp", "rubika"]);
    expect(footerSocialKeys({ ...allOn, showSocial: false }, company)).toEqual([]);
    const blank = Object.fromEntries(SOCIAL_KEYS.map((k) => [k, " "]));
    expect(footerSocialKeys(allOn, { ...company, ...blank })).toEqual([]);
  });

  it("drives the printed row's switches from the footer's networks", () => {
    expect(SOCIAL_ROW.map((m) => m.key)).toEqual(["whatsapp", "instagram", "telegram", "bale", "rubika", "eita"]);
    expect(socialDisplayFor(["whatsapp", "rubika"])).toEqual({
      showSocial: true,
      showCompanyWhatsapp: true,
      showCompanyInstagram: false,
      showCompanyTelegram: false,
      showCompanyBale: false,
      showCompanyRubika: true,
      showCompanyEita: false,
    });
    expect(socialDisplayFor([]).showSocial).toBe(false);
  });
});

describe("letterhead print style", () => {
  it.each([
    ["A4", "A4"],
    ["A5", "A5"],
    ["letter", "A5"],
  ])("%s prints on %s with no margin, right to left, in the given family", (key, size) => {
    const style = buildLetterheadPrintStyle(key, '"Vazirmatn Variable"');
    expect(style).toContain(`@page { size: ${size}; margin: 0; }`);
    expect(style).toContain('--font-vazir: "Vazirmatn Variable";');
    expect(style).toContain("direction: rtl");
    expect(style).toContain("font-family: var(--font-vazir), Tahoma, sans-serif !important");
    expect(style).toContain("print-color-adjust: exact");
    expect(style).toContain("[data-letterhead-editor] *");
  });

  it("refuses a family that would end the declaration", () => {
    expect(buildLetterheadPrintStyle("A4", "x; } body { display: none")).toContain("--font-vazir: Vazirmatn;");
    expect(buildLetterheadPrintStyle("A4")).toContain("--font-vazir: Vazirmatn;");
  });
});

describe("credit lines", () => {
  it.each([
    [INVOICE_CREDIT_FORMAT, "این فاکتور توسط نرم‌افزار ورنا فاکتور (https://vorna.tomri.ir) صادر شده است"],
    [
      { before: SHEET_TEXTS.sheetCreditBefore, after: SHEET_TEXTS.sheetCreditAfter },
      "این سربرگ با نرم‌افزار ورنا فاکتور (https://vorna.tomri.ir) ساخته شده است",
    ],
    [
      { before: SHEET_TEXTS.labelCreditBefore, after: SHEET_TEXTS.sheetCreditAfter },
      "این برگه با نرم‌افزار ورنا فاکتور (https://vorna.tomri.ir) ساخته شده است",
    ],
  ])("reads %j", (format, text) => {
    expect(creditText(format)).toBe(text);
  });
});
