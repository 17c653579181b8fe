import { describe, expect, it } from "vitest";
import { navigationGroups, settingGroups } from "../layout/navigation";
import { matchPages, partyQuery, searchKey } from "./searchText";

describe("global search texts", () => {
  it.each([
    ["۰۹۱۲ ۳۴۵", "0912345"],
    ["٠٩١٢", "0912"],
    ["Ab\u200c C\u200f\u200b", "abc"],
    ["  \u200c ", ""],
    // The key is the word without its joiner.
    ["مشتری\u200cها", "مشتری" + "ها"],
  ])("the key of %j is %j", (text, key) => {
    expect(searchKey(text)).toBe(key);
  });

  it.each([
    ["نرم\u200cافزار", "نرم افزار"], // spelling-allow: typed with a space
    ["نرم\u200cافزار", "نرم" + "افزار"],
    ["پشتیبان\u200cگیری و بازیابی", "پشتیبان گیری وبازیابی"], // spelling-allow: typed loosely
    ["۰۹۱۲\u200c۳۴۵", "0912 345"],
  ])("gives %j and %j one key", (a, b) => {
    expect(searchKey(a)).toBe(searchKey(b));
  });

  it("hands the parties Latin digits with the ends trimmed and inner spaces kept", () => {
    expect(partyQuery("  ۰۹۱۲ ۳۴۵ ")).toBe("0912 345");
  });

  it("orders pages by the place of the match, then by title, and stops at eight", () => {
    const groups = [navigationGroups, settingGroups];
    // "لیست" begins six titles and sits inside none later: all at position 0, by title.
    const list = matchPages(searchKey("لیست"), groups).map((h) => h.item.title);
    expect(list).toEqual([...list].sort(new Intl.Collator("fa").compare));
    expect(list.every((t) => t.startsWith("لیست"))).toBe(true);
    const many = matchPages(searchKey("ا"), groups);
    expect(many).toEqual([]);
    const broad = matchPages(searchKey("ان"), groups);
    expect(broad.length).toBe(8);
    const positions = broad.map((h) => searchKey(h.item.title).indexOf("ان"));
    expect(positions).toEqual([...positions].sort((a, b) => a - b));
    const hit = matchPages(searchKey("پوسته"), groups);
    expect(hit.map((h) => [h.item.href, h.groupLabel])).toEqual([["/dashboard/themes", "تنظیمات نرم\u200cافزار"]]);
  });
});
