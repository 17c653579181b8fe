// The host's page script, run at the start of every page of the main window. It installs the
// bridge that the pages' bridge client picks up, hands external links to the operating system
// and routes window.alert to a native message box.
(function () {
  "use strict";
  if (window.__VORNA_HOST__) return;
  var config = /*__VORNA_CONFIG__*/ {};

  function post(message) {
    var handler = window.webkit && window.webkit.messageHandlers && window.webkit.messageHandlers.vornaIpc;
    if (!handler) return Promise.reject(new Error("no message channel"));
    return handler.postMessage(message);
  }

  function invoke(cmd, args) {
    return fetch(config.ipcBase + "/" + encodeURIComponent(cmd), {
      method: "POST",
      headers: { "Content-Type": "application/json", "X-Invoke-Key": config.key },
      body: JSON.stringify(args || {}),
    }).then(function (res) {
      return res.text().then(function (text) {
        var value = text ? JSON.parse(text) : null;
        if (res.headers.get("X-Ipc-Status") !== "ok") throw new Error(typeof value === "string" ? value : text);
        return value;
      });
    });
  }

  Object.defineProperty(window, "__VORNA_HOST__", {
    value: Object.freeze({ ipcBase: config.ipcBase, assetBase: config.assetBase, key: config.key, post: post }),
    configurable: false,
    writable: false,
  });

  // External links: a click not handled yet, with the primary button, without Meta or Alt, on a
  // link with an address that opens a new window (target "_blank", or Ctrl/Shift held).
  window.addEventListener("click", function (e) {
    if (e.defaultPrevented || e.button !== 0 || e.metaKey || e.altKey) return;
    var node = e.target;
    while (node && !(node.tagName && node.tagName.toLowerCase() === "a" && node.href)) node = node.parentElement;
    if (!node) return;
    if (!(node.target === "_blank" || e.ctrlKey || e.shiftKey)) return;
    var url;
    try {
      url = new URL(node.href, window.location.href);
    } catch (err) {
      return;
    }
    if (["http:", "https:", "mailto:", "tel:"].indexOf(url.protocol) < 0) return;
    e.preventDefault();
    invoke("plugin:opener|open_url", { url: url.href }).catch(function (err) {
      console.error("opening the link failed", err);
    });
  });

  window.alert = function (message) {
    invoke("plugin:dialog|message", { message: String(message === undefined ? "" : message) }).catch(function () {});
  };
  window.confirm = function (message) {
    invoke("plugin:dialog|confirm", { message: String(message === undefined ? "" : message) }).catch(function () {});
    return false;
  };
})();
