#include "platform/net/CurlDescriptors.h"

#include <algorithm>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <iterator>
#include <linux/netlink.h>
#include <linux/rtnetlink.h>
#include <linux/sock_diag.h>
#include <linux/unix_diag.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace ruvo::net::curlDescriptors {

namespace {

// The descriptors open now, in order.
std::vector<int> openDescriptors()
{
    std::vector<int> descriptors;
    DIR* folder = opendir("/proc/self/fd");
    if (!folder)
        return descriptors;
    const int own = dirfd(folder);
    while (const dirent* entry = readdir(folder)) {
        if (entry->d_name[0] != '.' && std::atoi(entry->d_name) != own)
            descriptors.push_back(std::atoi(entry->d_name));
    }
    closedir(folder);
    std::ranges::sort(descriptors);
    return descriptors;
}

void closeOnExec(int descriptor)
{
    const int flags = fcntl(descriptor, F_GETFD);
    if (flags >= 0 && !(flags & FD_CLOEXEC))
        fcntl(descriptor, F_SETFD, flags | FD_CLOEXEC);
}

// The socket's inode, which names it to the kernel's socket diagnostics; 0
// for a descriptor that is no local (AF_UNIX) socket.
ino_t localSocketInode(int descriptor)
{
    struct stat status {};
    int domain = 0;
    socklen_t size = sizeof domain;
    if (fstat(descriptor, &status) != 0 || !S_ISSOCK(status.st_mode)
        || getsockopt(descriptor, SOL_SOCKET, SO_DOMAIN, &domain, &size) != 0 || domain != AF_UNIX)
        return 0;
    return status.st_ino;
}

// The inode of the local socket connected to the one of `inode`, as the
// kernel's socket diagnostics give it; 0 when there is none or it cannot be
// asked.
ino_t peerInode(ino_t inode)
{
    const int link = socket(AF_NETLINK, SOCK_DGRAM | SOCK_CLOEXEC, NETLINK_SOCK_DIAG);
    if (link < 0)
        return 0;
    struct {
        nlmsghdr header;
        unix_diag_req request;
    } question {};
    question.header.nlmsg_len = sizeof question;
    question.header.nlmsg_type = SOCK_DIAG_BY_FAMILY;
    question.header.nlmsg_flags = NLM_F_REQUEST;
    question.request.sdiag_family = AF_UNIX;
    question.request.udiag_states = ~0u;
    question.request.udiag_ino = static_cast<__u32>(inode);
    question.request.udiag_show = UDIAG_SHOW_PEER;
    // No cookie to match: the inode alone names the socket.
    question.request.udiag_cookie[0] = question.request.udiag_cookie[1] = ~0u;
    sockaddr_nl kernel {};
    kernel.nl_family = AF_NETLINK;
    ino_t peer = 0;
    alignas(nlmsghdr) char answer[1024];
    ssize_t size = 0;
    if (sendto(link, &question, sizeof question, 0, reinterpret_cast<sockaddr*>(&kernel), sizeof kernel) == sizeof question)
        size = recv(link, answer, sizeof answer, 0);
    const auto* header = reinterpret_cast<const nlmsghdr*>(answer);
    if (size > 0 && NLMSG_OK(header, static_cast<unsigned>(size)) && header->nlmsg_type == SOCK_DIAG_BY_FAMILY) {
        const auto* message = static_cast<const unix_diag_msg*>(NLMSG_DATA(header));
        auto length = static_cast<unsigned>(header->nlmsg_len - NLMSG_LENGTH(sizeof *message));
        for (auto* attribute = reinterpret_cast<const rtattr*>(message + 1); RTA_OK(attribute, length);
             attribute = RTA_NEXT(attribute, length)) {
            if (attribute->rta_type == UNIX_DIAG_PEER)
                peer = *static_cast<const __u32*>(RTA_DATA(attribute));
        }
    }
    close(link);
    return peer;
}

// The descriptor of this process that is the local socket of `inode`; -1
// for none.
int descriptorOfLocalSocket(ino_t inode)
{
    if (inode == 0)
        return -1;
    for (int descriptor : openDescriptors()) {
        if (localSocketInode(descriptor) == inode)
            return descriptor;
    }
    return -1;
}

} // namespace

curl_socket_t openSocket(void*, curlsocktype, curl_sockaddr* address)
{
    return socket(address->family, address->socktype | SOCK_CLOEXEC, address->protocol);
}

int watchSocket(CURL*, curl_socket_t socket, int what, void*, void*)
{
    // A transfer's own socket has the flag already (openSocket).
    const int flags = fcntl(socket, F_GETFD);
    if (what == CURL_POLL_REMOVE || flags < 0 || (flags & FD_CLOEXEC))
        return 0;
    fcntl(socket, F_SETFD, flags | FD_CLOEXEC);
    if (const ino_t inode = localSocketInode(socket); inode != 0) {
        if (const int other = descriptorOfLocalSocket(peerInode(inode)); other >= 0)
            closeOnExec(other);
    }
    return 0;
}

CURLM* newMulti()
{
    const auto before = openDescriptors();
    CURLM* multi = curl_multi_init();
    const auto after = openDescriptors();
    std::vector<int> opened;
    std::ranges::set_difference(after, before, std::back_inserter(opened));
    std::erase_if(opened, [](int descriptor) { return localSocketInode(descriptor) == 0; });
    if (opened.size() == 2 && peerInode(localSocketInode(opened[0])) == localSocketInode(opened[1])) {
        closeOnExec(opened[0]);
        closeOnExec(opened[1]);
    }
    return multi;
}

} // namespace ruvo::net::curlDescriptors
