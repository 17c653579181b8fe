import type { HTMLAttributes } from "react";
import { cn } from "./cn";

// The pulse starts only once a wait is long enough to be seen: a short wait shows the still
// shape, and without a GPU each frame of a pulse is painted again by the page's own thread,
// the thread the awaited answers need.
export function Skeleton({ className, ...rest }: HTMLAttributes<HTMLDivElement>) {
  return <div aria-hidden="true" className={cn("animate-pulse rounded-md bg-muted [animation-delay:700ms]", className)} {...rest} />;
}
