// Text messages: sending through the gateway, part counts, and the history of every attempt
// with the re-send guard's last-message summary.
export type { LastSmsInfo, SmsHistoryEntry, SmsHistoryInput, SmsHistoryPage, SmsStatus } from "./types";
export { addSmsHistory, clearSmsHistory, getLastSmsInfoForCustomers, getSmsHistory } from "./smsHistory";
export { countSmsParts, type SmsPartCount } from "./smsParts";
export {
  readSmsAnswer,
  sendMelipayamakSms,
  SMS_TEXTS,
  SMS_TIMEOUT_MS,
  type SmsSendOptions,
  type SmsSendRequest,
  type SmsSendResult,
} from "./sendSms";
