// The actions of a customer row: the profile, a new invoice, the statement, edit and delete.
import { Eye, FilePlus2, ScrollText } from "lucide-react";
import type { LucideIcon } from "lucide-react";
import { Link } from "react-router";
import type { Party } from "../../data/customers";
import { Button } from "../../shell/ui/Button";
import { Tooltip } from "../../shell/ui/Tooltip";
import { customerAddress, newInvoiceAddress, statementAddress } from "./customerRules";
import { DeleteCustomerDialog } from "./DeleteCustomerDialog";
import { EditCustomerDialog } from "./EditCustomerDialog";
import { DIRECTORY_TEXTS as T } from "./texts";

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

export function CustomerRowActions({ customer }: { customer: Party }) {
  return (
    <div className="flex items-center gap-0.5">
      <RowLink to={customerAddress(customer.id)} label={T.view} icon={Eye} />
      <RowLink to={newInvoiceAddress(customer.id)} label={T.newInvoice} icon={FilePlus2} />
      <RowLink to={statementAddress(customer.id)} label={T.statement} icon={ScrollText} />
      <EditCustomerDialog customer={customer} />
      <DeleteCustomerDialog customer={customer} />
    </div>
  );
}
