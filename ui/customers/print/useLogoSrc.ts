// The printed reports' logo and date now live with the print kit, shared with the purchases.
export { persianToday, useLogoSrc } from "../../documents/print/useLogoSrc";
