// The HTTP client over the host's HTTP service.
export { HttpBodyReadError, HttpTimeoutError, httpRequest, responseText, type HttpRequest, type HttpResponse } from "./httpClient";
