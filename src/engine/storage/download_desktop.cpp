/*
 * Fetches the text at one address in a single blocking libcurl transfer, gathering the body in a
 * local string; a failed transfer leaves as a StorageError.
 */
#include "engine/storage/download.h"

#include "engine/storage/files.h"

#include <curl/curl.h>

#include <memory>

namespace dustmark {
namespace {

constexpr long patienceSeconds = 60;

// Returning a count other than the bytes passed in would make curl stop with a write error.
std::size_t append(char* bytes, std::size_t size, std::size_t count, void* text) {
    static_cast<std::string*>(text)->append(bytes, size * count);
    return size * count;
}

} // namespace

std::string downloadText(const std::string& url) {
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> client{curl_easy_init(), curl_easy_cleanup};
    if (!client)
        throw StorageError("the web client cannot be started");
    std::string text;
    curl_easy_setopt(client.get(), CURLOPT_URL, url.c_str());
    curl_easy_setopt(client.get(), CURLOPT_PROTOCOLS_STR, "https,file");
    curl_easy_setopt(client.get(), CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(client.get(), CURLOPT_FOLLOWLOCATION, 1L);
    // Without this, the page sent with a status of 400 or above would come back as the text.
    curl_easy_setopt(client.get(), CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(client.get(), CURLOPT_TIMEOUT, patienceSeconds);
    curl_easy_setopt(client.get(), CURLOPT_WRITEFUNCTION, append);
    curl_easy_setopt(client.get(), CURLOPT_WRITEDATA, &text);
    if (const CURLcode result = curl_easy_perform(client.get()); result != CURLE_OK)
        throw StorageError(curl_easy_strerror(result));
    return text;
}

} // namespace dustmark
