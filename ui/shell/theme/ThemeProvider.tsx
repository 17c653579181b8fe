// Applies the chosen theme as the class of the page root and keeps it in the web view's
// storage. The operating system's light or dark preference is not followed.
import { createContext, useCallback, useContext, useEffect, useMemo, useState, type ReactNode } from "react";
import { DEFAULT_THEME, isThemeKey, THEME_STORAGE_KEY, THEMES, type ThemeKey } from "./themes";

export interface ThemeContextValue {
  /** The stored choice as it is (it may be a key that is no longer offered). */
  theme: string;
  /** The theme whose class the root carries. */
  appliedTheme: ThemeKey;
  setTheme: (key: ThemeKey) => void;
}

const ThemeContext = createContext<ThemeContextValue | null>(null);

function readStoredTheme(): string {
  try {
    return window.localStorage.getItem(THEME_STORAGE_KEY) ?? DEFAULT_THEME;
  } catch {
    return DEFAULT_THEME;
  }
}

function applyRootClass(key: ThemeKey): void {
  const root = document.documentElement;
  // Colours change at once: transitions are held until the new colours are painted.
  root.classList.add("theme-switching");
  for (const t of THEMES) root.classList.remove(t.key);
  root.classList.add(key);
  window.requestAnimationFrame(() => window.requestAnimationFrame(() => root.classList.remove("theme-switching")));
}

export function ThemeProvider({ children }: { children: ReactNode }) {
  const [theme, setThemeState] = useState<string>(readStoredTheme);
  const appliedTheme: ThemeKey = isThemeKey(theme) ? theme : DEFAULT_THEME;

  useEffect(() => {
    applyRootClass(appliedTheme);
  }, [appliedTheme]);

  // Another window of the same origin changed the theme.
  useEffect(() => {
    const onStorage = (event: StorageEvent) => {
      if (event.key === THEME_STORAGE_KEY) setThemeState(event.newValue ?? DEFAULT_THEME);
    };
    window.addEventListener("storage", onStorage);
    return () => window.removeEventListener("storage", onStorage);
  }, []);

  const setTheme = useCallback((key: ThemeKey) => {
    setThemeState(key);
    try {
      window.localStorage.setItem(THEME_STORAGE_KEY, key);
    } catch {
      // storage refused: the theme still applies for this page
    }
  }, []);

  const value = useMemo(() => ({ theme, appliedTheme, setTheme }), [theme, appliedTheme, setTheme]);
  return <ThemeContext.Provider value={value}>{children}</ThemeContext.Provider>;
}

export function useTheme(): ThemeContextValue {
  const value = useContext(ThemeContext);
  if (!value) throw new Error("useTheme must be used within a ThemeProvider");
  return value;
}
