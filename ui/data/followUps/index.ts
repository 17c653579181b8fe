// The home page's follow-ups: documents near or past their due date, cheques falling due.
export type * from "./types";
export { approximateDayCount, dayCountOfNumber } from "./dayCount";
export {
  FOLLOW_UP_DAYS,
  FOLLOW_UP_ROWS,
  getChequesFallingDue,
  getChequesFallingDueWith,
  getFollowUps,
  getFollowUpsWith,
} from "./followUpQueries";
