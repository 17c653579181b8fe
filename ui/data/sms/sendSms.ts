// One text message through the gateway's web service. The answer is either a JSON object whose
// `RetStatus` 1 means accepted, or plain text in which a run of digits alone means accepted.
import { HttpBodyReadError, HttpTimeoutError, httpRequest, responseText, type HttpResponse } from "../http";
import { smsGatewayOrigin } from "./smsGateway";

export interface SmsSendRequest {
  username: string;
  password: string;
  from: string;
  to: string;
  text: string;
}

export interface SmsSendResult {
  ok: true;
  message: string;
}

export interface SmsSendOptions {
  /** The gateway's origin; by default the one of the host's build. */
  origin?: string;
  /** How long the whole request may take before it is cancelled. */
  timeoutMs?: number;
}

export const SMS_PATH = "/api/Send/SimpleSMS";
export const SMS_CONNECT_TIMEOUT_MS = 10_000;
export const SMS_TIMEOUT_MS = 30_000;

export const SMS_TEXTS = {
  noAccount: "نام کاربری و رمز عبور پنل پیامک تنظیم نشده است",
  noSender: "شماره خط فرستنده تنظیم نشده است",
  noRecipient: "شماره موبایل گیرنده معتبر نیست",
  emptyText: "متن پیامک خالی است",
  connection: "خطا در اتصال به سرور پیامک: ",
  timedOut: "سرور پیامک در زمان مقرر پاسخ نداد",
  rejected: "ارسال ناموفق: ",
  code: "کد ",
  serverError: "خطای سرور پیامک (",
  unexpected: "پاسخ غیرمنتظره پنل پیامک: ",
  noAnswer: "پاسخی از سرور پیامک دریافت نشد",
  sent: "پیامک با موفقیت ارسال شد",
} as const;

const filled = (value: unknown): string => (value === null || value === undefined ? "" : String(value));
const errorText = (err: unknown): string => (err instanceof Error ? err.message : String(err));

function readJson(body: string): Record<string, unknown> | null {
  try {
    const parsed: unknown = JSON.parse(body);
    return typeof parsed === "object" && parsed !== null ? (parsed as Record<string, unknown>) : null;
  } catch {
    return null;
  }
}

/** A field of the answer itself, never one inherited (an array's `values` is a function). */
const own = (json: Record<string, unknown>, key: string): string => (Object.hasOwn(json, key) ? filled(json[key]) : "");

/** The answer read as the rules of the gateway's interface say. */
export function readSmsAnswer(status: number, body: string): SmsSendResult {
  const json = readJson(body);
  if (json) {
    if (Number(own(json, "RetStatus")) === 1) return { ok: true, message: own(json, "StrRetStatus") || SMS_TEXTS.sent };
    const reason = own(json, "StrRetStatus") || own(json, "values") || own(json, "Message") || SMS_TEXTS.code + body.slice(0, 80);
    throw new Error(SMS_TEXTS.rejected + reason);
  }
  const trimmed = body.trim();
  if (status < 200 || status > 299) throw new Error(`${SMS_TEXTS.serverError}${status}): ${trimmed.slice(0, 120)}`);
  if (/^\d+$/.test(trimmed)) return { ok: true, message: SMS_TEXTS.sent };
  if (trimmed) throw new Error(SMS_TEXTS.unexpected + trimmed.slice(0, 120));
  throw new Error(SMS_TEXTS.noAnswer);
}

export async function sendMelipayamakSms(request: SmsSendRequest, options: SmsSendOptions = {}): Promise<SmsSendResult> {
  const { username, password, from, to, text } = request;
  if (!filled(username) || !filled(password)) throw new Error(SMS_TEXTS.noAccount);
  if (!filled(from)) throw new Error(SMS_TEXTS.noSender);
  if (!filled(to)) throw new Error(SMS_TEXTS.noRecipient);
  if (!filled(text).trim()) throw new Error(SMS_TEXTS.emptyText);

  let response: HttpResponse;
  try {
    const origin = options.origin ?? (await smsGatewayOrigin());
    response = await httpRequest({
      method: "POST",
      url: origin + SMS_PATH,
      headers: [["Content-Type", "application/json"]],
      body: JSON.stringify({ username, password, from, to, text }),
      connectTimeoutMs: SMS_CONNECT_TIMEOUT_MS,
      timeoutMs: options.timeoutMs ?? SMS_TIMEOUT_MS,
    });
  } catch (err) {
    // A failure while reading the answer is passed on as it is.
    if (err instanceof HttpBodyReadError) throw err.cause;
    throw new Error(SMS_TEXTS.connection + (err instanceof HttpTimeoutError ? SMS_TEXTS.timedOut : errorText(err)));
  }
  return readSmsAnswer(response.status, responseText(response));
}
