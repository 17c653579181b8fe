// The writes a browser test starts in two pages at once, against one host: each page runs the
// data layer's own operation, as its screen would.
import {
  addInvoice,
  addPaymentToInvoice,
  addPaymentToPurchase,
  addPayrollItem,
  addRental,
  issueInvoice,
  toggleChequeCollected,
  updateItem,
  updateUserSettingsBatch,
} from "../../data";

export const TWO_WRITER_OPS = {
  addInvoice,
  addPaymentToInvoice,
  addPaymentToPurchase,
  addPayrollItem,
  addRental,
  issueInvoice,
  toggleChequeCollected,
  updateItem,
  updateUserSettingsBatch,
};

export type TwoWriterOps = typeof TWO_WRITER_OPS;
export type TwoWriterOp = keyof TwoWriterOps;
