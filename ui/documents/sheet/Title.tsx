// A printed heading: bold dark text unless the caller styles it.
import type { ElementType } from "react";
import { DARK_TEXT } from "./colors";

export interface TitleProps {
  name: string;
  as?: ElementType;
  className?: string;
}

export function Title({ name, as: Element = "h2", className }: TitleProps) {
  if (className) return <Element className={className}>{name}</Element>;
  return <Element style={{ fontWeight: 700, color: DARK_TEXT, margin: 0 }}>{name}</Element>;
}
