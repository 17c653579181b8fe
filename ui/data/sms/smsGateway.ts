// The origin of the SMS gateway's web panel: a setting of the host's build, the same that its
// HTTP scope allows, asked once.
import { invoke } from "../bridge/client";

let origin: Promise<string> | null = null;

export function smsGatewayOrigin(): Promise<string> {
  if (!origin) {
    origin = invoke<string>("sms_origin").catch((err: unknown) => {
      origin = null;
      throw err;
    });
  }
  return origin;
}
