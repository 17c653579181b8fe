import { Info } from "lucide-react";
import type { ReactNode } from "react";
import { cn } from "../ui/cn";
import { TooltipContent, TooltipRoot, TooltipTrigger } from "../ui/Tooltip";

export interface InfoTooltipProps {
  content: ReactNode;
  content2?: ReactNode;
  side?: "top" | "right" | "bottom" | "left";
  className?: string;
  contentClassName?: string;
  dir?: "rtl" | "ltr";
  label?: string;
}

/** A small information icon that explains a field when hovered or focused. */
export function InfoTooltip({
  content,
  content2,
  side = "top",
  className,
  contentClassName,
  dir = "rtl",
  label = "توضیح",
}: InfoTooltipProps) {
  return (
    <TooltipRoot>
      <TooltipTrigger asChild>
        <button
          type="button"
          aria-label={label}
          className={cn("inline-grid size-5 place-items-center rounded-full text-muted-foreground hover:text-foreground", className)}
        >
          <Info className="size-5" aria-hidden="true" />
        </button>
      </TooltipTrigger>
      <TooltipContent
        side={side}
        align="start"
        dir={dir}
        className={cn("max-w-64 space-y-1.5 text-justify leading-relaxed", contentClassName)}
      >
        <p>{content}</p>
        {content2 && <p>{content2}</p>}
      </TooltipContent>
    </TooltipRoot>
  );
}
