// "/dashboard/customers/customer?id=": one customer's details, documents and account.
import { FilePlus2, ScrollText, UserRound } from "lucide-react";
import { useNavigate, useSearchParams } from "react-router";
import { getCustomerById } from "../data/customers";
import { PartyProfileFrame } from "../documents/parties/PartyProfileFrame";
import { usePartyRecord } from "../documents/parties/usePartyRecord";
import { Button } from "../shell/ui/Button";
import { newInvoiceAddress, statementAddress } from "./directory/customerRules";
import { DeleteCustomerDialog } from "./directory/DeleteCustomerDialog";
import { EditCustomerDialog } from "./directory/EditCustomerDialog";
import { PROFILE_TEXTS as T } from "./directory/texts";
import { CustomerDetailsCard } from "./profile/CustomerDetailsCard";
import { CustomerInvoicesTab } from "./profile/CustomerInvoicesTab";

const LIST_ADDRESS = "/dashboard/customers";

export function CustomerProfilePage() {
  const navigate = useNavigate();
  const [params] = useSearchParams();
  const state = usePartyRecord(params.get("id"), getCustomerById);
  return (
    <PartyProfileFrame
      state={state}
      kind="customer"
      texts={T}
      listAddress={LIST_ADDRESS}
      icon={<UserRound aria-hidden="true" />}
      testId="customer-profile"
      actions={(customer) => (
        <>
          <DeleteCustomerDialog customer={customer} triggerSize="default" onDeleted={() => navigate(LIST_ADDRESS)} />
          <Button variant="outline" onClick={() => navigate(statementAddress(customer.id))}>
            <ScrollText aria-hidden="true" />
            {T.statement}
          </Button>
          <EditCustomerDialog customer={customer} triggerSize="default" />
          <Button onClick={() => navigate(newInvoiceAddress(customer.id))}>
            <FilePlus2 aria-hidden="true" />
            {T.newInvoice}
          </Button>
        </>
      )}
      details={(customer) => <CustomerDetailsCard customer={customer} />}
      documents={(customer) => <CustomerInvoicesTab customerId={customer.id} />}
    />
  );
}
