// Label sets the variants share.
import type { BankLabels } from "../blocks/BankBox";
import type { TitleBoxLabels } from "../blocks/TitleBox";
import { TEMPLATE_TEXTS as T } from "../texts";

/** "صفحه:" with the page number, " /", a space and the count. */
export const SLASH_PAGE = (n: string, count: string) => `صفحه: ${n} / ${count}`;

export const DATE_BOX_LABELS: TitleBoxLabels = Object.freeze({ number: T.number, date: T.date, dueDate: T.dueDate, page: SLASH_PAGE });

export const DOT_BANK_LABELS: BankLabels = Object.freeze({
  heading: "اطلاعات پرداخت",
  owner: "صاحب حساب · ",
  card: "کارت · ",
  account: "حساب · ",
  iban: "شبا · ",
});

export const NOTE_HEADING = "یادداشت";
export const SUMMARY_HEADING = "خلاصه مالی";
