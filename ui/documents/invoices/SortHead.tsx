// A sortable column header of the document tables: the arrow shows the sort in effect.
import { ArrowDown, ArrowUp, ArrowUpDown } from "lucide-react";
import { cn } from "../../shell/ui/cn";
import { TableHead } from "../../shell/ui/Table";

export interface TableSort {
  key: string;
  direction: "asc" | "desc";
}

export function SortHead<K extends string>({
  label,
  sortKey,
  sort,
  onSort,
}: {
  label: string;
  sortKey: K;
  sort: TableSort | null | undefined;
  onSort: (key: K) => void;
}) {
  const active = sort?.key === sortKey ? sort.direction : null;
  const Icon = active === "asc" ? ArrowUp : active === "desc" ? ArrowDown : ArrowUpDown;
  return (
    <TableHead aria-sort={active === "asc" ? "ascending" : active === "desc" ? "descending" : "none"}>
      <button type="button" className="inline-flex items-center gap-1 hover:text-foreground" onClick={() => onSort(sortKey)}>
        {label}
        <Icon aria-hidden="true" className={cn("size-3.5", active ? "text-foreground" : "opacity-50")} />
      </button>
    </TableHead>
  );
}
