// The toast host (sonner), in the theme's colours.
import type { CSSProperties } from "react";
import { Toaster } from "sonner";
import { useTheme } from "../theme/ThemeProvider";
import { themeEntry } from "../theme/themes";

const TOAST_COLOURS = {
  "--normal-bg": "var(--popover)",
  "--normal-text": "var(--popover-foreground)",
  "--normal-border": "var(--border)",
  "--success-bg": "color-mix(in srgb, var(--success) 14%, var(--popover))",
  "--success-text": "var(--success)",
  "--success-border": "color-mix(in srgb, var(--success) 35%, var(--popover))",
  "--warning-bg": "color-mix(in srgb, var(--warning) 14%, var(--popover))",
  "--warning-text": "var(--warning)",
  "--warning-border": "color-mix(in srgb, var(--warning) 35%, var(--popover))",
  "--error-bg": "color-mix(in srgb, var(--destructive) 14%, var(--popover))",
  "--error-text": "var(--destructive)",
  "--error-border": "color-mix(in srgb, var(--destructive) 35%, var(--popover))",
  "--info-bg": "var(--popover)",
  "--info-text": "var(--popover-foreground)",
  "--info-border": "var(--border)",
  "--border-radius": "var(--radius)",
} as CSSProperties;

export function ToastHost() {
  const { appliedTheme } = useTheme();
  return (
    <Toaster
      dir="rtl"
      position="top-center"
      richColors
      closeButton
      theme={themeEntry(appliedTheme).group}
      style={TOAST_COLOURS}
      toastOptions={{ className: "vorna-toast" }}
    />
  );
}
