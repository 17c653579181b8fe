// The actions of a supplier row: the profile, a new purchase, the statement, edit and delete.
import { Eye, FilePlus2, ScrollText } from "lucide-react";
import type { LucideIcon } from "lucide-react";
import { Link } from "react-router";
import type { Party } from "../../data/customers";
import { EditSupplierDialog } from "../../documents/suppliers/EditSupplierDialog";
import { Button } from "../../shell/ui/Button";
import { Tooltip } from "../../shell/ui/Tooltip";
import { DeleteSupplierDialog } from "./DeleteSupplierDialog";
import { newPurchaseAddress, statementAddress, supplierAddress } from "./supplierAddresses";
import { SUPPLIER_LIST_TEXTS as T } from "./texts";

function RowLink({ to, label, icon: Icon }: { to: string; label: string; icon: LucideIcon }) {
  return (
    <Tooltip content={label}>
      <Button asChild variant="ghost" size="icon-sm">
        <Link to={to} aria-label={label}>
          <Icon aria-hidden="true" />
        </Link>
      </Button>
    </Tooltip>
  );
}

export function SupplierRowActions({ supplier, onDeleted }: { supplier: Party; onDeleted?: () => void }) {
  return (
    <div className="flex items-center gap-0.5">
      <RowLink to={supplierAddress(supplier.id)} label={T.view} icon={Eye} />
      <RowLink to={newPurchaseAddress(supplier.id)} label={T.newPurchase} icon={FilePlus2} />
      <RowLink to={statementAddress(supplier.id)} label={T.statement} icon={ScrollText} />
      <EditSupplierDialog supplier={supplier} />
      <DeleteSupplierDialog supplier={supplier} onSuccess={onDeleted} />
    </div>
  );
}
