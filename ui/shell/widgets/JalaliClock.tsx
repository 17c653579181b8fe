// The header's clock: today's Jalali date and the time, refreshed every second.
import { useEffect, useState } from "react";
import { cn } from "../ui/cn";
import { clockText } from "./clockText";

export function JalaliClock({ className }: { className?: string }) {
  const [now, setNow] = useState<Date | null>(null);

  useEffect(() => {
    setNow(new Date());
    const timer = window.setInterval(() => setNow(new Date()), 1000);
    return () => window.clearInterval(timer);
  }, []);

  if (!now) return <div aria-hidden="true" className={cn("h-10 w-44 animate-pulse rounded-md bg-muted", className)} />;
  const text = clockText(now);
  return (
    <div data-testid="jalali-clock" className={cn("flex items-center gap-1.5 text-sm whitespace-nowrap", className)}>
      <span className="text-muted-foreground">امروز</span>
      <span>{text.weekday}</span>
      <span className="-ms-1">،</span>
      <span>{text.date}</span>
      <span className="text-muted-foreground">|</span>
      <time className="font-semibold text-primary tabular-nums" dateTime={now.toISOString()}>
        {text.time}
      </time>
    </div>
  );
}
