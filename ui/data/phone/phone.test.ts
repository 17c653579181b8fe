import { describe, expect, it } from "vitest";
import {
  firstPhone,
  hasAnyPhone,
  matchedPhone,
  normalizeIranianPhone,
  PARTY_PHONE_KEYS,
  partyPhoneLines,
  phoneMatchKey,
  PHONE_LABELS,
  smsPhone,
  type PartyPhones,
} from "./index";

const MOBILE = "989123456789";

describe("normalizeIranianPhone", () => {
  it.each<[string, string]>([
    ["0912 345 6789", MOBILE],
    ["09123456789", MOBILE],
    ["+98 912 345 6789", MOBILE],
    ["+989123456789", MOBILE],
    ["0098 912 345 6789", MOBILE],
    ["00989123456789", MOBILE],
    ["9123456789", MOBILE],
    ["989123456789", MOBILE],
    ["0912-345-6789", MOBILE],
    ["(0912) 345.6789", MOBILE],
    ["۰۹۱۲ ۳۴۵ ۶۷۸۹", MOBILE],
    ["+۹۸ ۹۱۲ ۳۴۵ ۶۷۸۹", MOBILE],
    ["٠٩١٢٣٤٥٦٧٨٩", MOBILE],
    ["\u200E+98 912 345 6789", MOBILE],
  ])("%j is the mobile number", (text, result) => {
    expect(normalizeIranianPhone(text)).toBe(result);
  });

  it.each<[string | null | undefined, string]>([
    ["02112345678", "a Tehran landline"],
    ["021 1234 5678", "a landline with spaces"],
    ["+98 21 1234 5678", "a landline with the country code"],
    ["0098 21 1234 5678", "a landline with 0098"],
    ["982112345678", "a landline in international form"],
    ["9891234567890", "98 and too many digits"],
    ["98912345678", "98 and too few digits for a mobile (11 digits)"],
    ["912345678", "nine digits"],
    ["0912345678901234", "sixteen digits"],
    ["09123+456789", "a plus inside"],
    ["+1 415 555 0100", "a foreign number"],
    ["", "empty text"],
    [null, "null"],
    [undefined, "undefined"],
  ])("%j is no mobile number (%s)", (text) => {
    expect(normalizeIranianPhone(text)).toBe("");
  });
});

describe("phone lines", () => {
  const party: PartyPhones = { phone: " 02112345678 ", secondPhone: "", localPhone: "۰۹۱۲ ۳۴۵ ۶۷۸۹" };

  it("lists the non-empty phones in key order with their labels", () => {
    expect(PARTY_PHONE_KEYS).toEqual(["phone", "secondPhone", "localPhone"]);
    expect(partyPhoneLines({ localPhone: "03133334444", phone: "09123456789", secondPhone: "09351112222" })).toEqual([
      { key: "phone", label: PHONE_LABELS.phone, value: "09123456789", display: "09123456789" },
      { key: "secondPhone", label: "تلفن دوم", value: "09351112222", display: "09351112222 (تلفن دوم)" },
      { key: "localPhone", label: "تلفن ثابت", value: "03133334444", display: "03133334444 (تلفن ثابت)" },
    ]);
    expect(PHONE_LABELS.phone).toBe("شماره تماس");
    expect(partyPhoneLines(party).map((l) => [l.key, l.value])).toEqual([
      ["phone", "02112345678"],
      ["localPhone", "۰۹۱۲ ۳۴۵ ۶۷۸۹"],
    ]);
    expect(firstPhone(party)).toBe("02112345678");
    expect(firstPhone({ secondPhone: " 0935 " })).toBe("0935");
  });

  it("sees no phone in blanks, nulls or a missing party", () => {
    for (const p of [{ phone: "   ", secondPhone: "\t", localPhone: "\u00A0" }, { phone: null }, {}, null, undefined]) {
      expect(partyPhoneLines(p)).toEqual([]);
      expect(hasAnyPhone(p)).toBe(false);
      expect(firstPhone(p)).toBe("");
      expect(matchedPhone(p, "0912")).toBeNull();
      expect(smsPhone(p)).toBeNull();
    }
    expect(hasAnyPhone({ localPhone: " 1 " })).toBe(true);
  });

  it("matches a search against the phones' digits in any script", () => {
    const p: PartyPhones = { phone: "09121110000", secondPhone: "0935 222 0000", localPhone: "021-3345-0000" };
    expect(matchedPhone(p, "345")?.key).toBe("localPhone");
    expect(matchedPhone(p, "۳۴۵")?.key).toBe("localPhone");
    expect(matchedPhone(p, "0935222")?.key).toBe("secondPhone");
    expect(matchedPhone(p, "222-0")?.key).toBe("secondPhone");
    expect(matchedPhone(p, "111")?.key).toBe("phone");
    // no digits in the search, or no line with them: the first line
    expect(matchedPhone(p, "علی")?.key).toBe("phone");
    expect(matchedPhone(p)?.key).toBe("phone");
    expect(matchedPhone(p, "777")?.key).toBe("phone");
    expect(matchedPhone({ localPhone: "021" }, "999")?.key).toBe("localPhone");
  });

  it("picks the first phone that can take a text message", () => {
    expect(smsPhone({ phone: "02112345678", secondPhone: "۰۹۱۲ ۳۴۵ ۶۷۸۹", localPhone: "09351112222" })).toEqual({
      key: "secondPhone",
      label: "تلفن دوم",
      value: "۰۹۱۲ ۳۴۵ ۶۷۸۹",
      display: "۰۹۱۲ ۳۴۵ ۶۷۸۹ (تلفن دوم)",
      normalized: MOBILE,
    });
    expect(smsPhone({ phone: "+98 912 345 6789" })?.normalized).toBe(MOBILE);
    expect(smsPhone({ phone: "02112345678", localPhone: "+98 21 1234 5678" })).toBeNull();
  });
});

describe("phoneMatchKey", () => {
  it.each<[string | number | null | undefined, string]>([
    ["۰۹۱۲۳۴۵۶۷۸۹", "09123456789"],
    ["0912 345 6789", "09123456789"],
    ["٠٩١٢ ٣٤٥\t٦٧٨٩", "09123456789"],
    ["\u200E0912\u00A0345\u200C6789\u200F", "09123456789"],
    [" +98 912 ", "+98912"],
    ["0912-345-6789", "0912-345-6789"],
    [9123456789, "9123456789"],
    [null, ""],
    ["", ""],
  ])("%j -> %j", (text, key) => {
    expect(phoneMatchKey(text)).toBe(key);
  });

  it("gives one key to the forms a duplicate must be found by", () => {
    const keys = new Set(["۰۹۱۲۳۴۵۶۷۸۹", "0912 345 6789", "٠٩١٢٣٤٥٦٧٨٩", " 09123456789 "].map(phoneMatchKey));
    expect(keys.size).toBe(1);
    expect(phoneMatchKey("09123456789")).not.toBe(phoneMatchKey("09123456788"));
  });
});
