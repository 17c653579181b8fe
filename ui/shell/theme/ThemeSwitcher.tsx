// The header's theme menu: light themes, then dark ones; the current one marked "فعال".
import { useEffect, useState } from "react";
import { Sun } from "lucide-react";
import { Badge } from "../ui/Badge";
import { Button } from "../ui/Button";
import { cn } from "../ui/cn";
import {
  DropdownMenu,
  DropdownMenuContent,
  DropdownMenuGroup,
  DropdownMenuItem,
  DropdownMenuLabel,
  DropdownMenuSeparator,
  DropdownMenuTrigger,
} from "../ui/DropdownMenu";
import { Tooltip } from "../ui/Tooltip";
import { THEME_GROUP_LABELS, THEMES, themeEntry, type ThemeGroup } from "./themes";
import { useTheme } from "./ThemeProvider";

const GROUPS: readonly ThemeGroup[] = ["light", "dark"];

export function ThemeSwitcher({ showLabel = false }: { showLabel?: boolean }) {
  const { theme, setTheme } = useTheme();
  const [mounted, setMounted] = useState(false);
  useEffect(() => setMounted(true), []);

  if (!mounted) {
    return (
      <Tooltip content="تغییر پوسته">
        <Button variant="ghost" size="icon" aria-label="تغییر پوسته">
          <Sun aria-hidden="true" />
        </Button>
      </Tooltip>
    );
  }

  const current = themeEntry(theme);
  const CurrentIcon = current.icon;
  return (
    <DropdownMenu dir="rtl">
      <Tooltip content="تغییر پوسته">
        <DropdownMenuTrigger asChild>
          <Button variant="ghost" size={showLabel ? "default" : "icon"} aria-label="تغییر پوسته" data-theme-icon={current.key}>
            <CurrentIcon aria-hidden="true" />
            {showLabel && <span>پوسته: {current.name}</span>}
          </Button>
        </DropdownMenuTrigger>
      </Tooltip>
      <DropdownMenuContent align="end" className="w-52">
        <DropdownMenuLabel className="text-sm text-foreground">پوسته نرم‌افزار</DropdownMenuLabel>
        <DropdownMenuSeparator />
        {GROUPS.map((group, index) => (
          <DropdownMenuGroup key={group}>
            {index > 0 && <DropdownMenuSeparator />}
            <DropdownMenuLabel>{THEME_GROUP_LABELS[group]}</DropdownMenuLabel>
            {THEMES.filter((t) => t.group === group).map((t) => {
              const active = t.key === current.key;
              const Icon = t.icon;
              return (
                <DropdownMenuItem
                  key={t.key}
                  disabled={active}
                  aria-current={active || undefined}
                  className={cn(active && "bg-primary/10 font-semibold text-primary opacity-100 data-[disabled]:opacity-100")}
                  onSelect={() => setTheme(t.key)}
                >
                  <Icon aria-hidden="true" />
                  <span className="flex-1">{t.name}</span>
                  {active && <Badge variant="success">فعال</Badge>}
                </DropdownMenuItem>
              );
            })}
          </DropdownMenuGroup>
        ))}
      </DropdownMenuContent>
    </DropdownMenu>
  );
}
