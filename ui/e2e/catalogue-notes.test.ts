// The ready-made texts page: blank captions refused in the dialog and in place, the search by
// lower case, the in-place editor, and a bulk delete that empties the selection.
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import type { Browser } from "playwright-core";
import { addNote, getNotes } from "../data";
import { hostContext, launchBrowser, watchErrors } from "../testing/browser";
import { startInvoiceHost } from "./support/invoice";
import { eventually, SHOT_DIR, toast } from "./support/catalogue";

describe("the ready-made texts page", () => {
  let browser: Browser;
  beforeAll(async () => {
    browser = await launchBrowser();
  });
  afterAll(async () => {
    await browser?.close();
  });

  it("refuses blank captions, finds lower case by upper case, edits in place and deletes a selection", async () => {
    const host = await startInvoiceHost();
    try {
      await addNote({ id: "n1", caption: "شرایط گارانتی", description: "warranty of one year" });
      await addNote({ id: "n2", caption: "نحوه ارسال", description: "ارسال با پست" });
      await addNote({ id: "n3", caption: "پرداخت", description: "نقدی" });
      const context = await hostContext(browser, host.host);
      const page = await context.newPage();
      const errors = watchErrors(page);
      await page.goto(`${host.host.url}/dashboard/notes`);
      await page.getByRole("heading", { name: "مدیریت یادداشت‌ها" }).waitFor();
      const entries = page.getByTestId("note-entry");
      await eventually(() => entries.count()).toBe(3);

      // The add dialog: a caption of blanks keeps the save button off.
      await page.getByRole("button", { name: "افزودن یادداشت جدید" }).click();
      const dialog = page.getByTestId("add-note-dialog");
      await dialog.getByLabel("عنوان یادداشت").fill("   ");
      await dialog.getByLabel("متن یادداشت").fill("متن");
      expect(await dialog.getByRole("button", { name: "ذخیره یادداشت" }).isDisabled()).toBe(true);
      await page.keyboard.press("Escape");

      // In place: blanks are refused and the editor stays open.
      await entries.filter({ hasText: "پرداخت" }).getByRole("button", { name: "ویرایش" }).click();
      const editor = page.locator('[data-testid="note-entry"][data-editing="true"]');
      await editor.getByLabel("عنوان یادداشت").fill("  ");
      await editor.getByRole("button", { name: "ذخیره تغییرات" }).click();
      await toast(page, "عنوان و متن یادداشت نمی‌توانند خالی باشند").waitFor();
      expect(await editor.count()).toBe(1);
      await editor.getByLabel("عنوان یادداشت").fill("پرداخت نقدی");
      await page.screenshot({ path: `${SHOT_DIR}/notes-edit-mode.png` });
      await editor.getByRole("button", { name: "ذخیره تغییرات" }).click();
      await toast(page, "تغییرات با موفقیت ذخیره شد").waitFor();
      expect((await getNotes()).map((n) => n.caption)).toContain("پرداخت نقدی");

      // An upper-case Latin search finds the text written in lower case.
      await page.getByRole("searchbox").fill("WARRANTY");
      await eventually(() => entries.count()).toBe(1);
      await page.getByRole("searchbox").fill("");
      await eventually(() => entries.count()).toBe(3);

      await page.getByRole("checkbox", { name: "انتخاب نحوه ارسال" }).click();
      await page.getByRole("checkbox", { name: "انتخاب پرداخت نقدی" }).click();
      await page.getByRole("button", { name: "حذف انتخاب شده‌ها" }).click();
      await page.getByRole("button", { name: "بله، همه حذف شوند" }).click();
      await toast(page, "۲ یادداشت حذف شد").waitFor();
      await eventually(() => entries.count()).toBe(1);
      expect(await page.getByTestId("selection-bar").count()).toBe(0);
      expect(await page.getByTestId("notes-count").innerText()).toBe("۱ یادداشت ثبت شده");
      expect(errors).toEqual([]);
      await context.close();
    } finally {
      await host.stop();
    }
  });
});
