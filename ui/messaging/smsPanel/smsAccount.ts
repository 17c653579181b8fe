// The text-message account as the settings hold it.
export interface SmsAccount {
  username: string;
  password: string;
  key: string;
  sender: string;
}

const text = (v: unknown): string => (typeof v === "string" ? v : v === null || v === undefined ? "" : String(v));

export function smsAccount(settings: Readonly<Record<string, unknown>> | null): SmsAccount {
  return {
    username: text(settings?.smsUsername),
    password: text(settings?.smsPassword),
    key: text(settings?.smsKey),
    sender: text(settings?.smsSender),
  };
}

/** User name, password and sender line all filled. */
export const accountReady = (a: SmsAccount): boolean => a.username !== "" && a.password !== "" && a.sender !== "";
