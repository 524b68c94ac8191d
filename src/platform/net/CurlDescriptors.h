#pragma once

#include <curl/curl.h>

// The descriptors libcurl opens for the URL session, each closed on exec: a
// program another thread of the host starts is handed none of them.
namespace ruvo::net::curlDescriptors {

// CURLOPT_OPENSOCKETFUNCTION: a transfer's socket, closed on exec as it is
// made.
curl_socket_t openSocket(void* user, curlsocktype purpose, curl_sockaddr* address);

// CURLMOPT_SOCKETFUNCTION: every socket libcurl watches, and the other end
// of a pair it made itself (a name lookup's), closed on exec as libcurl
// first watches it; libcurl makes that pair without the flag.
int watchSocket(CURL* easy, curl_socket_t socket, int what, void* user, void* socketUser);

// curl_multi_init(), with the pair it makes to be woken by (without the
// flag) closed on exec: the one pair of connected sockets the call opened.
// Another thread opening such a pair meanwhile makes it two, and then
// neither is touched: a host's is never changed.
CURLM* newMulti();

} // namespace ruvo::net::curlDescriptors
