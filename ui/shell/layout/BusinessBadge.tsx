// The header's business badge: the logo (or an avatar drawn from the name) and the name,
// opening a short menu of the business settings.
import Avatar from "boring-avatars";
import { DatabaseBackup, Settings } from "lucide-react";
import { useEffect, useState } from "react";
import { useNavigate } from "react-router";
import { useSettings } from "../../data/context";
import {
  DropdownMenu,
  DropdownMenuContent,
  DropdownMenuItem,
  DropdownMenuLabel,
  DropdownMenuSeparator,
  DropdownMenuTrigger,
} from "../ui/DropdownMenu";
import { useLogoSource } from "./useLogoSource";

export const DEFAULT_BUSINESS_NAME = "کسب و کار من";
const AVATAR_COLOURS = ["#ed2428", "#f59e0b", "#10b981", "#0ea5e9", "#6366f1"];

export function businessName(companyName: unknown): string {
  const name = typeof companyName === "string" ? companyName.trim() : "";
  return name || DEFAULT_BUSINESS_NAME;
}

export function BusinessBadge() {
  const { settings } = useSettings();
  const navigate = useNavigate();
  const name = businessName(settings?.companyName);
  const logoSrc = useLogoSource(typeof settings?.logoPath === "string" ? settings.logoPath : "");
  const [logoFailed, setLogoFailed] = useState(false);
  // biome-ignore lint/correctness/useExhaustiveDependencies: a new logo address gets a new try
  useEffect(() => setLogoFailed(false), [logoSrc]);

  return (
    <DropdownMenu dir="rtl">
      <DropdownMenuTrigger asChild>
        <button
          type="button"
          data-testid="business-badge"
          className="flex h-9 max-w-52 items-center gap-2 rounded-full border bg-card/70 ps-1 pe-3 text-sm font-medium shadow-xs hover:bg-accent"
        >
          {logoSrc && !logoFailed ? (
            <img
              src={logoSrc}
              alt=""
              width={24}
              height={24}
              onError={() => setLogoFailed(true)}
              className="size-6 rounded-full object-cover"
              data-testid="business-logo"
            />
          ) : (
            <span className="size-6 shrink-0 overflow-hidden rounded-full" data-testid="business-avatar">
              <Avatar name={name} variant="beam" size={24} colors={AVATAR_COLOURS} />
            </span>
          )}
          <span className="truncate">{name}</span>
        </button>
      </DropdownMenuTrigger>
      <DropdownMenuContent align="end" className="min-w-48">
        <DropdownMenuLabel className="text-sm text-foreground">{name}</DropdownMenuLabel>
        <DropdownMenuSeparator />
        <DropdownMenuItem onSelect={() => navigate("/dashboard/settings")}>
          <Settings aria-hidden="true" />
          تنظیمات عمومی
        </DropdownMenuItem>
        <DropdownMenuItem onSelect={() => navigate("/dashboard/backup")}>
          <DatabaseBackup aria-hidden="true" />
          پشتیبان‌گیری و بازیابی
        </DropdownMenuItem>
      </DropdownMenuContent>
    </DropdownMenu>
  );
}
