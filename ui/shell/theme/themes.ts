// The ten colour themes, in the switcher's order.
import { CassetteTape, Crown, Flower, Gem, LampDesk, Moon, MoonStar, Palette, Sun, TreePalm, type LucideIcon } from "lucide-react";

export type ThemeKey = "light" | "dark" | "vorna" | "gem" | "iran" | "pink" | "google" | "google-dark" | "retro" | "jungle";
export type ThemeGroup = "light" | "dark";

export interface ThemeEntry {
  key: ThemeKey;
  name: string;
  icon: LucideIcon;
  /** The class that shows this theme's colours on any element (gallery previews). */
  previewClass: string;
  group: ThemeGroup;
}

export const THEMES: readonly ThemeEntry[] = Object.freeze([
  { key: "light", name: "بامداد", icon: Sun, previewClass: "bamdad", group: "light" },
  { key: "dark", name: "شبانگاه", icon: Moon, previewClass: "dark", group: "dark" },
  { key: "vorna", name: "ورنا", icon: Palette, previewClass: "vorna", group: "light" },
  { key: "gem", name: "یاقوت", icon: Gem, previewClass: "gem", group: "dark" },
  { key: "iran", name: "ایران", icon: Crown, previewClass: "iran", group: "dark" },
  { key: "pink", name: "گلبرگ", icon: Flower, previewClass: "pink", group: "light" },
  { key: "google", name: "اداری", icon: LampDesk, previewClass: "google", group: "light" },
  { key: "google-dark", name: "نیمه شب", icon: MoonStar, previewClass: "google-dark", group: "dark" },
  { key: "retro", name: "قدیمی", icon: CassetteTape, previewClass: "retro", group: "light" },
  { key: "jungle", name: "جنگل", icon: TreePalm, previewClass: "jungle", group: "light" },
] satisfies ThemeEntry[]);

export const DEFAULT_THEME: ThemeKey = "dark";
/** The web view's storage key of the chosen theme (the inline script in index.html reads it too). */
export const THEME_STORAGE_KEY = "theme";

export const THEME_GROUP_LABELS: Readonly<Record<ThemeGroup, string>> = Object.freeze({ light: "روشن", dark: "تاریک" });

export function isThemeKey(value: unknown): value is ThemeKey {
  return typeof value === "string" && THEMES.some((t) => t.key === value);
}

/** The entry of a stored key; the first theme when the key is unknown. */
export function themeEntry(key: string | null | undefined): ThemeEntry {
  return THEMES.find((t) => t.key === key) ?? THEMES[0]!;
}
