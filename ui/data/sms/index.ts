// Text-message history: every send attempt, and the re-send guard's last-message summary.
export type { LastSmsInfo, SmsHistoryEntry, SmsHistoryInput, SmsHistoryPage, SmsStatus } from "./types";
export { addSmsHistory, clearSmsHistory, getLastSmsInfoForCustomers, getSmsHistory } from "./smsHistory";
