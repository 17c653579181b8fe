// The printed row of social networks: its own order (not the option panels'), each network's
// icon under the public folder and the invoice display switch that turns it on.
import type { SocialKey } from "./vocabulary";

export type SocialDisplaySwitch =
  "showCompanyWhatsapp" | "showCompanyInstagram" | "showCompanyTelegram" | "showCompanyBale" | "showCompanyRubika" | "showCompanyEita";

export interface SocialNetworkMark {
  key: SocialKey;
  icon: string;
  displaySwitch: SocialDisplaySwitch;
}

export const SOCIAL_ROW: readonly SocialNetworkMark[] = Object.freeze([
  { key: "whatsapp", icon: "/whatsapp.png", displaySwitch: "showCompanyWhatsapp" },
  { key: "instagram", icon: "/instagram.png", displaySwitch: "showCompanyInstagram" },
  { key: "telegram", icon: "/telegram.png", displaySwitch: "showCompanyTelegram" },
  { key: "bale", icon: "/bale-c.png", displaySwitch: "showCompanyBale" },
  { key: "rubika", icon: "/rubika-c.png", displaySwitch: "showCompanyRubika" },
  { key: "eita", icon: "/eita-c.png", displaySwitch: "showCompanyEita" },
]);

export type SocialDisplayOptions = { showSocial?: boolean } & Partial<Record<SocialDisplaySwitch, boolean>>;

/** The display switches that show exactly the given networks (how a sheet's footer, which
 * keeps its own per-network switches, drives the shared row). */
export function socialDisplayFor(keys: readonly SocialKey[]): SocialDisplayOptions {
  const shown = new Set(keys);
  const options: SocialDisplayOptions = { showSocial: keys.length > 0 };
  for (const mark of SOCIAL_ROW) options[mark.displaySwitch] = shown.has(mark.key);
  return options;
}
